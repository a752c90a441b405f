#pragma once

#include "ChildProcess.h"
#include "Screenshot.h"
#include "TextProbe.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The window the tests start the game in. A smaller window than the default keeps the
// software renderer at a few frames a second.
constexpr int kGameWidth = 640;
constexpr int kGameHeight = 480;

// Polls the X server for the visible window titled like the game and owned by `pid`;
// returns its id, or an empty string after `timeoutSeconds`.
std::string findGameWindow(pid_t pid, double timeoutSeconds);

// The real game: the lidorra binary in its data folder, driven with real key presses through
// xdotool and watched through screenshots of its window. The software renderer is slow, so
// every step waits for a condition seen on screen, never for a number of frames.
class GameWindow {
  public:
    // Starts the game in a `width` x `height` window (the default size when the arguments
    // give none), with `environment` added to the test's own, and waits up to two minutes
    // for its window. `window` stays empty if none appeared.
    GameWindow(int width, int height, const std::vector<std::string>& arguments,
               const std::vector<std::pair<std::string, std::string>>& environment = {});
    // Lets go of every key a test may have left held.
    ~GameWindow();

    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Waits until `condition` holds for a screenshot of the game, up to `seconds`. On a
    // timeout the last screenshot is kept in the temporary folder as `failureShot`.
    bool waitFor(const std::function<bool(const Screenshot&)>& condition, double seconds);
    bool waitShown(const TextProbe& probe, double seconds = 60.0);
    bool waitGone(const TextProbe& probe, double seconds = 60.0);
    // Gives the window the keyboard focus.
    void focus();
    // Holds `key` for a tenth of a second, long enough for sticky keys to keep it.
    void tap(const std::string& key);
    // Presses and releases `key` at once, as a quick finger does.
    void quickTap(const std::string& key);
    // Moves the pointer to the window fractions (x, y from the top-left corner) and presses
    // mouse `button` there (xdotool's numbers: 1 left, 3 right, 4 wheel up, 5 wheel down).
    void click(float x, float y, int button);
    // Holds and releases keys.
    void keyDown(const std::string& key);
    void keyUp(const std::string& key);

    // A centred notice as the game draws it (1.5 times the font size) at height `y`.
    TextProbe notice(const std::string& text, float y) const;
    // The start prompt and the pause notice.
    TextProbe prompt() const;
    TextProbe pausedNotice() const;

    int width;
    int height;
    std::unique_ptr<ChildProcess> game;
    std::string window;
    Screenshot last;
    std::string failureShot = "lidorra-end-to-end.png";
};
