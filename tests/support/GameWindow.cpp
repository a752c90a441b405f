/*
 * Starts the game as a child process and steers it from outside: keys, clicks and the window
 * search are separate xdotool runs through captureOutput(), and each look at the screen is a new
 * Screenshot. The constructor finds the window id first, since focus(), click() and waitFor() all
 * depend on it. Waiting is done by polling against a deadline.
 */
#include "GameWindow.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

std::string findGameWindow(pid_t pid, double timeoutSeconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // xdotool prints one id per line and the first is taken; no match gives empty output and
        // another try after 200 ms. The anchors in the pattern demand the whole title.
        std::string ids =
            captureOutput({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid),
                           "--name", "^Lidorra with Sir Pelluric$"});
        std::istringstream lines(ids);
        std::string id;
        if (lines >> id) {
            return id;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return "";
}

GameWindow::GameWindow(int width, int height, const std::vector<std::string>& arguments,
                       const std::vector<std::pair<std::string, std::string>>& environment)
    : width(width), height(height) {
    std::filesystem::current_path(LIDORRA_DATA_DIR); // the probes read the game's font
    // `width` and `height` are not passed on to the game, yet clicks and probes are scaled by
    // them, so they must agree with the size that `arguments` ask for.
    game = std::make_unique<ChildProcess>(LIDORRA_BINARY, arguments, LIDORRA_DATA_DIR, environment);
    window = findGameWindow(game->pid, 120.0);
}

// Runs while `game` still exists, as members are destroyed after this body. The X server holds the
// key state, so a key left down could carry over into the next test.
GameWindow::~GameWindow() {
    for (const char* key : {"Up", "space", "Escape"}) {
        captureOutput({"xdotool", "keyup", key});
    }
}

bool GameWindow::waitFor(const std::function<bool(const Screenshot&)>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Also stops once the game has ended. `last` is updated only by screenshots that did not meet
    // the condition.
    while (std::chrono::steady_clock::now() < deadline && game->running()) {
        const Screenshot now(window);
        if (condition(now)) {
            return true;
        }
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    // Keep what the game showed last, to look at after a failure.
    last.save((std::filesystem::temp_directory_path() / failureShot).string());
    return false;
}

bool GameWindow::waitShown(const TextProbe& probe, double seconds) {
    return waitFor([&](const Screenshot& s) { return probe.shownIn(s); }, seconds);
}

bool GameWindow::waitGone(const TextProbe& probe, double seconds) {
    return waitFor([&](const Screenshot& s) { return !probe.shownIn(s); }, seconds);
}

void GameWindow::focus() {
    captureOutput({"xdotool", "windowfocus", "--sync", window});
}

void GameWindow::tap(const std::string& key) {
    focus();
    captureOutput({"xdotool", "keydown", key});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    captureOutput({"xdotool", "keyup", key});
}

void GameWindow::quickTap(const std::string& key) {
    focus();
    captureOutput({"xdotool", "key", "--delay", "0", key});
}

void GameWindow::click(float x, float y, int button) {
    focus();
    // Fractions become whole pixels: x = 0.5 in a window 640 wide gives 320. --sync lets the move
    // finish before the click.
    captureOutput({"xdotool", "mousemove", "--sync", "--window", window,
                   std::to_string(static_cast<int>(x * static_cast<float>(width))),
                   std::to_string(static_cast<int>(y * static_cast<float>(height)))});
    captureOutput({"xdotool", "click", std::to_string(button)});
}

void GameWindow::keyDown(const std::string& key) {
    focus();
    captureOutput({"xdotool", "keydown", key});
}

// Sends the release without taking the focus first.
void GameWindow::keyUp(const std::string& key) {
    captureOutput({"xdotool", "keyup", key});
}

TextProbe GameWindow::notice(const std::string& text, float y) const {
    return TextProbe(width, height, text, TextProbe::kCentred, y, 1.5f);
}

TextProbe GameWindow::prompt() const {
    return notice("Press 'S' to start the game...", 0.6f);
}

TextProbe GameWindow::pausedNotice() const {
    return notice("GAME PAUSED", 0.45f);
}
