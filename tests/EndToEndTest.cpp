// Plays the real game: the lidorra binary in its data folder, driven with real key presses
// through xdotool and watched through screenshots of its window. The software renderer is
// slow, so every step waits for a condition seen on screen, never for a number of frames.

#include "ChildProcess.h"
#include "Screenshot.h"
#include "TextProbe.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {

// A smaller window than the default keeps the software renderer at a few frames a second.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

class EndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::current_path(LIDORRA_DATA_DIR); // the probes read the game's font
        game = std::make_unique<ChildProcess>(
            LIDORRA_BINARY,
            std::vector<std::string>{std::to_string(kWidth), std::to_string(kHeight), "60"},
            LIDORRA_DATA_DIR);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (window.empty() && std::chrono::steady_clock::now() < deadline && game->running()) {
            std::istringstream ids(captureOutput({"xdotool", "search", "--onlyvisible", "--pid",
                                                  std::to_string(game->pid), "--name",
                                                  "^Lidorra with Sir Pelluric$"}));
            ids >> window;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        ASSERT_FALSE(window.empty()) << "the game window did not appear";
    }
    void TearDown() override {
        for (const char* key : {"Up", "Escape"}) {
            captureOutput({"xdotool", "keyup", key});
        }
    }

    // Waits until `condition` holds for a screenshot of the game, up to `seconds`.
    bool waitFor(const std::function<bool(const Screenshot&)>& condition, double seconds) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline && game->running()) {
            const Screenshot now(window);
            if (condition(now)) {
                return true;
            }
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        // Keep what the game showed last, to look at after a failure.
        last.save((std::filesystem::temp_directory_path() / "lidorra-end-to-end.png").string());
        return false;
    }
    bool waitShown(const TextProbe& probe, double seconds = 60.0) {
        return waitFor([&](const Screenshot& s) { return probe.shownIn(s); }, seconds);
    }
    bool waitGone(const TextProbe& probe, double seconds = 60.0) {
        return waitFor([&](const Screenshot& s) { return !probe.shownIn(s); }, seconds);
    }
    void focus() { captureOutput({"xdotool", "windowfocus", "--sync", window}); }
    void tap(const std::string& key) {
        focus();
        captureOutput({"xdotool", "keydown", key});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        captureOutput({"xdotool", "keyup", key});
    }

    std::unique_ptr<ChildProcess> game;
    std::string window;
    Screenshot last;
};

// Notices are drawn at 1.5 times the font size, centred by their length.
TextProbe notice(const std::string& text, float y) {
    const float x = 0.45f - static_cast<float>(text.size()) * 0.0125f;
    return TextProbe(kWidth, kHeight, text, x, y, 1.5f);
}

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
    EXPECT_EQ(game->wait(60.0), 0);
    EXPECT_EQ(game->output, "");
}
