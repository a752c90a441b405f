// The largest off-screen target: a frame that fits keeps its size, a larger one is shrunk to
// the limit with its shape kept, whatever its size.

#include "render/TargetLimit.h"

#include <gtest/gtest.h>
#include <limits>

using orvel::scene::TargetLimit;

TEST(TargetLimitTest, AFrameBeyondTheLimitShrinksToItKeepingItsShape) {
    const int huge = std::numeric_limits<int>::max();
    const struct {
        int widest, tallest, width, height;
        int drawnWidth, drawnHeight;
    } cases[] = {
        {1280, 1024, 1024, 768, 1024, 768},       // fits: its own size
        {1280, 1024, 1280, 1024, 1280, 1024},     // exactly the limit
        {1280, 1024, 8000, 8000, 1024, 1024},     // square, the height is the tighter side
        {1280, 1024, 8000, 2000, 1280, 320},      // wide, the width is
        {1280, 1024, 1281, 1024, 1280, 1023},     // one pixel over: the other side rounds down
        {1280, 1024, 100000, 1, 1280, 1},         // a sliver keeps one pixel
        {1280, 1024, 1, 100000, 1, 1024},         // both ways
        {16384, 16384, huge, huge, 16384, 16384}, // no overflow in the scaling
    };
    for (const auto& c : cases) {
        const TargetLimit limit(c.widest, c.tallest);
        EXPECT_EQ(limit.fit(c.width, c.height), glm::ivec2(c.drawnWidth, c.drawnHeight))
            << c.width << "x" << c.height << " within " << c.widest << "x" << c.tallest;
        const glm::ivec2 drawn = limit.fit(c.width, c.height);
        EXPECT_TRUE(limit.holds(drawn.x, drawn.y));
    }
}

TEST(TargetLimitTest, TwoLimitsTogetherTakeTheSmallerSideOfEach) {
    const TargetLimit display(1920, 1080);
    const TargetLimit driver(16384, 512);
    const TargetLimit both = display.within(driver);
    EXPECT_EQ(both.widest, 1920);
    EXPECT_EQ(both.tallest, 512);
    // Without limits everything fits.
    EXPECT_TRUE(TargetLimit().holds(32767, 32767));
    EXPECT_EQ(TargetLimit().within(display).widest, 1920);
}
