// Plays the real game: the lidorra binary in its data folder, driven with real key presses
// through xdotool and watched through screenshots of its window. The software renderer is
// slow, so every step waits for a condition seen on screen, never for a number of frames.

#include "GameWindow.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A smaller window than the default keeps the software renderer at a few frames a second.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

class EndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = std::make_unique<GameWindow>(
            kWidth, kHeight,
            std::vector<std::string>{std::to_string(kWidth), std::to_string(kHeight), "60"});
        window = game->window;
        ASSERT_FALSE(window.empty()) << "the game window did not appear";
    }

    bool waitFor(const std::function<bool(const Screenshot&)>& condition, double seconds) {
        return game->waitFor(condition, seconds);
    }
    bool waitShown(const TextProbe& probe, double seconds = 60.0) {
        return game->waitShown(probe, seconds);
    }
    bool waitGone(const TextProbe& probe, double seconds = 60.0) {
        return game->waitGone(probe, seconds);
    }
    void focus() { game->focus(); }
    void tap(const std::string& key) { game->tap(key); }
    TextProbe notice(const std::string& text, float y) const { return game->notice(text, y); }

    std::unique_ptr<GameWindow> game;
    std::string window;
};

} // namespace

TEST_F(EndToEndTest, PlayLoseRestartPauseAndQuit) {
    const TextProbe prompt = notice("Press 'S' to start the game...", 0.6f);
    const TextProbe fullTime(kWidth, kHeight, "Time: 01:30", 0.001f, 0.001f, 1.0f, "Time: 01:");
    const TextProbe gameOver = notice("GAME OVER", 0.45f);
    const TextProbe noLives(kWidth, kHeight, "Life left: 0", 0.001f, 0.1f, 1.0f, "Life left: ");
    const TextProbe threeLives(kWidth, kHeight, "Life left: 3", 0.001f, 0.1f, 1.0f, "Life left: ");
    // The first step of a game already takes the clock below 90 s: 01:2x.
    const TextProbe nearlyFullTime(kWidth, kHeight, "Time: 01:2", 0.001f, 0.001f, 1.0f, "Time: 0");
    const TextProbe paused = notice("GAME PAUSED", 0.45f);

    ASSERT_TRUE(waitShown(prompt, 120.0)) << "no start prompt";
    ASSERT_TRUE(Screenshot(window).width == kWidth);
    EXPECT_TRUE(fullTime.shownIn(Screenshot(window)));

    // S starts the game: the prompt goes and the clock runs.
    tap("s");
    ASSERT_TRUE(waitGone(prompt)) << "S did not start the game";
    EXPECT_TRUE(waitGone(fullTime)) << "the countdown does not run";

    // Running straight ahead from the start ball ends in the water (or, should a platform
    // catch the cat, by the clock).
    focus();
    captureOutput({"xdotool", "keydown", "Up"});
    EXPECT_TRUE(waitShown(gameOver, 150.0)) << "the game did not end";
    EXPECT_TRUE(noLives.shownIn(Screenshot(window))) << "a fall takes every life";
    captureOutput({"xdotool", "keyup", "Up"});
    EXPECT_TRUE(waitShown(prompt));
    // With sticky keys the released arrow still reads as held at its next poll, which with
    // the software renderer's long frames would run the new cat off its ball at once. P,
    // pressed while the game is over, lets one frame poll the keys (and P again restores
    // the sound).
    tap("p");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    tap("p");

    // S starts a new game with the full time and three lives again.
    tap("s");
    EXPECT_TRUE(waitGone(prompt));
    EXPECT_TRUE(threeLives.shownIn(Screenshot(window))) << "the lives were not restored";
    EXPECT_TRUE(nearlyFullTime.shownIn(Screenshot(window))) << "the time was not restored";
    // Should a frame of several seconds still have run the new cat off its ball, the game
    // is over again: start once more, so the pause below meets a running game.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        if (!prompt.shownIn(Screenshot(window))) {
            break;
        }
        tap("s");
        waitGone(prompt);
    }

    // P pauses: the notice shows and the clock stands still.
    tap("p");
    ASSERT_TRUE(waitShown(paused));
    const Screenshot first(window);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const Screenshot second(window);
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
    tap("F3");
    EXPECT_TRUE(waitFor(
        [&](const Screenshot& now) {
            int changed = 0;
            for (int y = 0; y < kHeight; y += 4) {
                for (int x = 0; x < kWidth; x += 4) {
                    changed += now.pixel(x, y)[0] != second.pixel(x, y)[0] ||
                               now.pixel(x, y)[1] != second.pixel(x, y)[1];
                }
            }
            return changed * 4 > (kWidth / 4) * (kHeight / 4); // over a quarter of it
        },
        60.0))
        << "F3 did not switch to the wire frame";

    // Escape quits cleanly, printing nothing.
    focus();
    captureOutput({"xdotool", "keydown", "Escape"});
    EXPECT_EQ(game->game->wait(60.0), 0);
    EXPECT_EQ(game->game->output, "");
}
