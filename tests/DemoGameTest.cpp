// The start screen's demo in the real game: with a short wait asked for, the demo comes on
// by itself, a key brings the start screen back, and S during the demo starts a game at once.

#include "GameWindow.h"
#include "TestSeeds.h"

#include <gtest/gtest.h>
#include <string>

namespace {} // namespace

TEST(DemoGameTest, TheDemoComesOnByItselfAKeyEndsItAndSStartsAGame) {
    GameWindow game(kGameWidth, kGameHeight,
                    {std::to_string(kGameWidth), std::to_string(kGameHeight), "60"},
                    {{"LIDORRA_SEED", std::to_string(kOpenRunSeed)},
                     {"LIDORRA_DEMO", "1"},
                     {"LIDORRA_DEMO_AFTER", "3"}});
    ASSERT_FALSE(game.window.empty()) << "the game window did not appear";
    const TextProbe prompt = game.prompt();
    const TextProbe demo = game.notice("DEMO - press S to play", 0.6f);
    const TextProbe fullTime =
        TextProbe(kGameWidth, kGameHeight, "Time: 01:30", 0.001f, 0.001f, 1.0f, "Time: 01:");

    ASSERT_TRUE(game.waitShown(prompt, 120.0)) << "no start prompt";
    ASSERT_TRUE(game.waitShown(demo, 120.0)) << "no demo after the wait";
    // The demo's own game runs: its clock leaves 01:30.
    EXPECT_TRUE(game.waitGone(fullTime));

    game.tap("x");
    // The wait for the next demo starts again at once: the start screen is judged on the first
    // picture that shows it, not on a later one the next demo may already have.
    bool demoShown = true;
    bool newGame = false;
    ASSERT_TRUE(game.waitFor(
        [&](const Screenshot& shot) {
            if (!prompt.shownIn(shot)) {
                return false;
            }
            demoShown = demo.shownIn(shot);
            newGame = fullTime.shownIn(shot);
            return true;
        },
        60.0))
        << "a key did not bring the start screen back";
    EXPECT_FALSE(demoShown);
    EXPECT_TRUE(newGame) << "the start screen is that of a new game";

    // A second wait, a second demo; S now starts the player's game at once.
    ASSERT_TRUE(game.waitShown(demo, 120.0)) << "no demo after the second wait";
    game.tap("s");
    EXPECT_TRUE(game.waitGone(demo)) << "S did not end the demo";
    EXPECT_FALSE(prompt.shownIn(Screenshot(game.window)))
        << "S ended the demo without starting a game";

    game.tap("Escape");
    EXPECT_EQ(game.game->wait(60.0), 0);
    EXPECT_EQ(game.game->output, "");
}
