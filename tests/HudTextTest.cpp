#include "game/GameState.h"

#include <gtest/gtest.h>

TEST(HudTextTest, TimeLineShowsWholeMinutesAndSeconds) {
    const std::pair<double, const char*> cases[] = {
        {90.0, "Time: 01:30"},  {89.9, "Time: 01:29"}, // truncated, not rounded
        {165.0, "Time: 02:45"}, {35.0, "Time: 00:35"},
        {0.7, "Time: 00:00"},   {-0.3, "Time: 00:00"}, // the last frame of the countdown
        {-1.0, "Time: 00:00"},                         // a long last frame: still no negative clock
        {-75.5, "Time: 00:00"}, {3599.0, "Time: 59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameState::hudTimeText(c.first), c.second) << c.first;
    }
}
