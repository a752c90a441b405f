// Plays the real game: the lidorra binary in its data folder, driven with real key presses
// through xdotool and watched through screenshots of its window. The software renderer is
// slow, so every step waits for a condition seen on screen, never for a number of frames.

#include "GameWindow.h"
#include "TestSeeds.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A HUD line of the top-left corner; only the part not shared with `except` is probed.
TextProbe hud(const std::string& text, float y, const std::string& except) {
    return TextProbe(kGameWidth, kGameHeight, text, 0.001f, y, 1.0f, except);
}

} // namespace

TEST(EndToEndTest, PlayLoseRestartPauseAndQuit) {
    // The layout in which nothing stands ahead of the start ball.
    GameWindow game(kGameWidth, kGameHeight,
                    {std::to_string(kGameWidth), std::to_string(kGameHeight), "60"},
                    {{"LIDORRA_SEED", std::to_string(kOpenRunSeed)}});
    ASSERT_FALSE(game.window.empty()) << "the game window did not appear";

    const TextProbe prompt = game.prompt();
    const TextProbe gameOver = game.notice("GAME OVER", 0.45f);
    const TextProbe paused = game.pausedNotice();
    const TextProbe fullTime = hud("Time: 01:30", 0.001f, "Time: 01:");
    // The first step of a game already takes the clock below 90 s: 01:2x.
    const TextProbe nearlyFullTime = hud("Time: 01:2", 0.001f, "Time: 0");
    // Five seconds into a game; the first "5" the countdown shows after 01:29.
    const TextProbe fiveSecondsIn = hud("Time: 01:25", 0.001f, "Time: 01:2");
    // More than a minute left.
    const TextProbe overAMinute = hud("Time: 01:", 0.001f, "Time: 0");
    const TextProbe allMice = hud("Mice left: 6", 0.05f, "Mice left: ");
    const TextProbe noLives = hud("Life left: 0", 0.1f, "Life left: ");
    const TextProbe threeLives = hud("Life left: 3", 0.1f, "Life left: ");

    ASSERT_TRUE(game.waitShown(prompt, 120.0)) << "no start prompt";
    ASSERT_TRUE(Screenshot(game.window).width == kGameWidth);
    EXPECT_TRUE(fullTime.shownIn(Screenshot(game.window)));

    // S starts the game: the prompt goes and the clock runs.
    game.tap("s");
    ASSERT_TRUE(game.waitGone(prompt)) << "S did not start the game";
    EXPECT_TRUE(game.waitGone(fullTime)) << "the countdown does not run";

    // Running straight ahead from the start ball, the cat drops into the water: the game is
    // lost at once with every life gone, all six mice left and over a minute on the clock.
    game.keyDown("Up");
    EXPECT_TRUE(game.waitShown(gameOver, 150.0)) << "the game did not end";
    const Screenshot lost(game.window);
    EXPECT_TRUE(noLives.shownIn(lost)) << "a fall takes every life";
    EXPECT_TRUE(allMice.shownIn(lost));
    EXPECT_TRUE(overAMinute.shownIn(lost)) << "the game ended by the clock, not by the fall";
    game.keyUp("Up");
    EXPECT_TRUE(game.waitShown(prompt));

    // S starts a new game with the full time and three lives again; the arrow let go while
    // the game was over is not carried into it, so the cat stays on its ball and the game
    // runs on.
    game.tap("s");
    EXPECT_TRUE(game.waitGone(prompt));
    const Screenshot restarted(game.window);
    EXPECT_TRUE(threeLives.shownIn(restarted)) << "the lives were not restored";
    EXPECT_TRUE(nearlyFullTime.shownIn(restarted)) << "the time was not restored";
    bool ended = false;
    EXPECT_TRUE(game.waitFor(
        [&](const Screenshot& now) {
            ended = prompt.shownIn(now);
            return ended || fiveSecondsIn.shownIn(now);
        },
        60.0));
    EXPECT_FALSE(ended) << "the new game ended at once";
    EXPECT_TRUE(threeLives.shownIn(Screenshot(game.window)));

    // P pauses: the notice shows and the clock stands still.
    game.tap("p");
    ASSERT_TRUE(game.waitShown(paused));
    const Screenshot first(game.window);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const Screenshot second(game.window);
    bool hudFrozen = true;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 250; ++x) {
            for (int c = 0; c < 3; ++c) {
                hudFrozen = hudFrozen && first.pixel(x, y)[c] == second.pixel(x, y)[c];
            }
        }
    }
    EXPECT_TRUE(hudFrozen) << "the clock ran while paused";

    // F3 draws everything as lines, text included: most of the picture changes.
    game.tap("F3");
    EXPECT_TRUE(game.waitFor(
        [&](const Screenshot& now) {
            int changed = 0;
            for (int y = 0; y < kGameHeight; y += 4) {
                for (int x = 0; x < kGameWidth; x += 4) {
                    changed += now.pixel(x, y)[0] != second.pixel(x, y)[0] ||
                               now.pixel(x, y)[1] != second.pixel(x, y)[1];
                }
            }
            return changed * 4 > (kGameWidth / 4) * (kGameHeight / 4); // over a quarter of it
        },
        60.0))
        << "F3 did not switch to the wire frame";

    // A quick tap of Escape quits cleanly, printing nothing.
    game.quickTap("Escape");
    EXPECT_EQ(game.game->wait(60.0), 0);
    EXPECT_EQ(game.game->output, "");
    EXPECT_EQ(game.game->errors, "");
}
