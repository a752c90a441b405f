/*
 * Checks which monitor a window is counted as being on, and the overlap area that decides it.
 * Areas are x, y, width and height, and the answer is an index into the list passed in, or no
 * value when that list is empty. Equal overlaps, including none at all, go to the lowest index.
 */
#include "platform/MonitorChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::MonitorChoice;
using Area = MonitorChoice::Area;

// Two monitors side by side, a third below the first, one on the left at negative x.
const std::vector<Area> kDesk = {
    {0, 0, 1920, 1080}, {1920, 0, 2560, 1440}, {0, 1080, 1920, 1080}, {-1280, 0, 1280, 1024}};

} // namespace

TEST(MonitorChoiceTest, TheMonitorHoldingMostOfTheWindowWins) {
    struct Case {
        const char* what;
        Area window;
        std::vector<Area> monitors;
        std::optional<std::size_t> chosen;
    };
    // At x 1800 and 800 wide, the window has 120 columns on the first monitor and 680 on the
    // second, so 1 is expected. At x 1520 it has 400 on each, and the tie goes to 0.
    const Case cases[] = {
        {"wholly on the first", {100, 100, 800, 600}, kDesk, 0},
        {"wholly on the second", {2000, 100, 800, 600}, kDesk, 1},
        {"mostly on the second", {1800, 100, 800, 600}, kDesk, 1},
        {"mostly on the first", {1400, 100, 800, 600}, kDesk, 0},
        {"mostly below", {100, 900, 800, 600}, kDesk, 2},
        {"on the one at negative x", {-900, 200, 800, 600}, kDesk, 3},
        {"half and half: the first of them", {1520, 100, 800, 600}, kDesk, 0},
        {"off every monitor: the first", {9000, 9000, 800, 600}, kDesk, 0},
        {"a window of no size: the first", {2000, 100, 0, 0}, kDesk, 0},
        {"no monitor", {0, 0, 800, 600}, {}, std::nullopt},
        {"far out, no overflow",
         {2000000000, 2000000000, 2000000000, 2000000000},
         {{0, 0, 1920, 1080}, {2000000000, 2000000000, 100, 100}},
         1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonitorChoice::holding(c.window, c.monitors), c.chosen) << c.what;
    }
}

TEST(MonitorChoiceTest, OverlapIsTheSharedArea) {
    EXPECT_EQ(MonitorChoice::overlap({0, 0, 10, 10}, {5, 5, 10, 10}), 25);
    EXPECT_EQ(MonitorChoice::overlap({0, 0, 10, 10}, {10, 0, 10, 10}), 0) << "edges only touch";
    EXPECT_EQ(MonitorChoice::overlap({0, 0, 10, 10}, {-5, -5, 30, 30}), 100);
    // The product, 10^10, does not fit in 32 bits, so the area has to be computed in a wider type.
    EXPECT_EQ(MonitorChoice::overlap({0, 0, 100000, 100000}, {0, 0, 100000, 100000}),
              10000000000LL);
}
