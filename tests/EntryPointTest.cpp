// Runs the real lidorra binary: command-line and shader errors, the window it opens, and
// Escape, held or tapped, in every phase of a game.

#include "ChildProcess.h"
#include "GameWindow.h"
#include "TempDir.h"
#include "TestSeeds.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

TEST(EntryPointTest, BadCommandLineEndsWithItsLineAndStatusOne) {
    // The tests' X server is 1280 x 1024.
    const std::string tooLarge = " does not fit the display: the largest is 1280 x 1024\n";
    struct Case {
        std::vector<std::string> args;
        std::string output;
        std::string cause; // on standard error
        std::vector<std::pair<std::string, std::string>> environment = {};
    };
    const std::vector<Case> cases = {
        {{"abc", "600", "60"}, "please use int for window width\n", ""},
        {{"800", "abc", "60"}, "please use int for window height\n", ""},
        {{"800", "600", "x1"}, "please use int for refresh rate\n", ""},
        {{"0", "600", "60"}, "Failed to create window\n", "window size 0 x 600 is not positive\n"},
        {{"-5", "600", "60"},
         "Failed to create window\n",
         "window size -5 x 600 is not positive\n"},
        // Beyond what the display can hold: refused before X or the driver sees them.
        {{"2147483647", "2147483647", "60"},
         "Failed to create window\n",
         "window size 2147483647 x 2147483647" + tooLarge},
        {{"65535", "65535", "60"},
         "Failed to create window\n",
         "window size 65535 x 65535" + tooLarge},
        {{"32767", "32767", "60"},
         "Failed to create window\n",
         "window size 32767 x 32767" + tooLarge},
        {{"32768", "600", "60"}, "Failed to create window\n", "window size 32768 x 600" + tooLarge},
        {{"70000", "70000", "60"},
         "Failed to create window\n",
         "window size 70000 x 70000" + tooLarge},
        {{},
         "Failed to initialize GLFW\n",
         "no X display (DISPLAY is not set)\n",
         {{"DISPLAY", ""}}},
        // A driver that offers less than OpenGL 3.3 (Mesa told to stop at 3.1).
        {{},
         "Failed to create window\n",
         "OpenGL 3.3 core is not available: the driver offers 3.1\n",
         {{"MESA_GL_VERSION_OVERRIDE", "3.1"}}},
    };
    TempDir emptyFolder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? c.cause : c.args[0] + " " + c.args[1]);
        ChildProcess game(LIDORRA_BINARY, c.args, emptyFolder.path.string(), c.environment);
        // No one is at the console (standard input is not a terminal): no waiting.
        EXPECT_EQ(game.wait(20.0), 1);
        EXPECT_EQ(game.output, c.output);
        EXPECT_EQ(game.errors, c.cause);
    }
}

TEST(EntryPointTest, BrokenShaderFolderEndsWithItsLineAndStatusOne) {
    enum class Damage { Missing, Folder, Content };
    struct Case {
        const char* brokenFile;
        Damage damage;
        const char* content; // for Damage::Content
        std::string output;  // what the game prints first
    };
    const Case cases[] = {
        {"Water.frag", Damage::Missing, nullptr,
         "Error: Could not load shader file Shader/Water.frag\n"},
        {"Font.frag", Damage::Folder, nullptr,
         "Error: Could not load shader file Shader/Font.frag\n"},
        // The compiler's own log, after the file it is about.
        {"Shadow.frag", Damage::Content, "#version 330 core\nvoid main() { undeclared = 1; }\n",
         "Error: Could not compile shader file Shader/Shadow.frag\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brokenFile);
        // A copy of the game's shaders with one file removed or broken.
        TempDir folder;
        std::filesystem::copy(std::filesystem::path(LIDORRA_DATA_DIR) / "Shader",
                              folder.path / "Shader");
        std::filesystem::remove(folder.path / "Shader" / c.brokenFile);
        if (c.damage == Damage::Folder) {
            std::filesystem::create_directory(folder.path / "Shader" / c.brokenFile);
        } else if (c.damage == Damage::Content) {
            folder.write(std::string("Shader/") + c.brokenFile, c.content);
        }
        ChildProcess game(LIDORRA_BINARY, {}, folder.path.string());
        EXPECT_EQ(game.wait(60.0), 1);
        EXPECT_EQ(game.output.substr(0, c.output.size()), c.output) << game.output;
        if (c.damage == Damage::Content) {
            EXPECT_NE(game.output.find("undeclared"), std::string::npos) << game.output;
        } else {
            EXPECT_EQ(game.output, c.output);
        }
    }
}

TEST(EntryPointTest, StartedOutsideItsDataFolderItSaysWhereThatIs) {
    TempDir emptyFolder;
    ChildProcess game(LIDORRA_BINARY, {}, emptyFolder.path.string());
    EXPECT_EQ(game.wait(60.0), 1);
    const std::string hint = "The game runs from its data folder, the one that holds Shader, "
                             "Models and Media: " +
                             std::filesystem::path(LIDORRA_DATA_DIR).lexically_normal().string();
    EXPECT_EQ(game.output.rfind("Error: Could not load shader file Shader/", 0), 0u) << game.output;
    EXPECT_NE(game.output.find("\n" + hint + "\n"), std::string::npos) << game.output;
}

TEST(EntryPointTest, ClosedStandardOutputNeverCarriesItsLinesIntoTheDisplay) {
    // A copy of the data folder missing one texture: the game names it on standard output and
    // plays on. Started with standard output closed, the X connection would take its number
    // and the line would go into the X protocol, hanging the game; it must open its window
    // and end on Escape as ever.
    TempDir folder;
    std::filesystem::copy(LIDORRA_DATA_DIR, folder.path,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::copy_symlinks);
    std::filesystem::remove(folder.path / "Models/cat/catNose.png");
    ChildProcess game("/bin/sh", {"-c", "exec \"$0\" 640 480 60 >&-", LIDORRA_BINARY},
                      folder.path.string());
    const std::string window = findGameWindow(game.pid, 120.0);
    ASSERT_FALSE(window.empty()) << game.errors;
    captureOutput({"xdotool", "windowfocus", "--sync", window});
    // Held until the game has seen it: a slow frame polls the key only once per frame.
    captureOutput({"xdotool", "keydown", "Escape"});
    EXPECT_EQ(game.wait(60.0), 0);
    captureOutput({"xdotool", "keyup", "Escape"});
    EXPECT_EQ(game.errors, "");
}

TEST(EntryPointTest, OpensTheTitledWindowAndEscapeEndsWithStatusZero) {
    ChildProcess game(LIDORRA_BINARY, {}, LIDORRA_DATA_DIR);
    const std::string window = findGameWindow(game.pid, 120.0);
    ASSERT_FALSE(window.empty()) << "no window appeared; output: " << game.output;

    const std::string geometry = captureOutput({"xdotool", "getwindowgeometry", window});
    EXPECT_NE(geometry.find("Geometry: 1024x768"), std::string::npos) << geometry;

    captureOutput({"xdotool", "windowfocus", "--sync", window});
    // Hold Escape long enough for a slow frame to poll it.
    captureOutput({"xdotool", "keydown", "Escape"});
    const int status = game.wait(60.0);
    captureOutput({"xdotool", "keyup", "Escape"});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(game.output, "") << "a normal run prints nothing";
    // Not even the libraries: this machine has no sound device, and the game stays quiet.
    EXPECT_EQ(game.errors, "");
}

TEST(EntryPointTest, AWindowResizedPastTheDisplayIsDrawnAtTheLargestSizeAndNamedOnce) {
    // The virtual display is 1280 x 1024: the game draws no larger than that, whatever size
    // the window is given, and says so once.
    ChildProcess game(LIDORRA_BINARY, {"640", "480", "60"}, LIDORRA_DATA_DIR);
    const std::string window = findGameWindow(game.pid, 120.0);
    ASSERT_FALSE(window.empty()) << game.errors;
    for (const char* size : {"2560x2048", "3000x2000"}) {
        const std::string width = std::string(size).substr(0, std::string(size).find('x'));
        const std::string height = std::string(size).substr(width.size() + 1);
        captureOutput({"xdotool", "windowsize", window, width, height});
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::string geometry;
        while (geometry.find(std::string("Geometry: ") + size) == std::string::npos &&
               std::chrono::steady_clock::now() < giveUp) {
            geometry = captureOutput({"xdotool", "getwindowgeometry", window});
        }
        EXPECT_NE(geometry.find(std::string("Geometry: ") + size), std::string::npos) << geometry;
    }
    captureOutput({"xdotool", "windowfocus", "--sync", window});
    // The resize comes before the key in the window's events: the frame that sees Escape
    // has drawn at the new size.
    captureOutput({"xdotool", "keydown", "Escape"});
    EXPECT_EQ(game.wait(60.0), 0);
    captureOutput({"xdotool", "keyup", "Escape"});
    const std::string first = "Window of 2560 x 2048 pixels is larger than the display and "
                              "driver can hold: drawn at 1280 x 1024 and scaled up\n";
    const std::string last = "Window of 3000 x 2000 pixels is larger than the display and "
                             "driver can hold: drawn at 1280 x 853 and scaled up\n";
    EXPECT_TRUE(game.errors == first || game.errors == last) << game.errors;
    EXPECT_EQ(game.output, "");
}

TEST(EntryPointTest, AQuickEscapeTapEndsWithStatusZeroInEveryPhase) {
    struct Case {
        const char* phase;
        std::function<bool(GameWindow&)> enter; // from the start prompt
    };
    const Case cases[] = {
        {"before the first game", [](GameWindow&) { return true; }},
        {"during a game",
         [](GameWindow& game) {
             game.tap("s");
             return game.waitGone(game.prompt());
         }},
        {"paused",
         [](GameWindow& game) {
             game.tap("s");
             const bool started = game.waitGone(game.prompt());
             game.tap("p");
             return started && game.waitShown(game.pausedNotice());
         }},
        {"after a game ends",
         [](GameWindow& game) {
             // Running ahead from the start ball of this layout ends in the water.
             game.tap("s");
             const bool started = game.waitGone(game.prompt());
             game.keyDown("Up");
             const bool over = game.waitShown(game.notice("GAME OVER", 0.45f), 150.0);
             game.keyUp("Up");
             return started && over;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        // The default window, 1024 x 768: a second or more per frame here.
        GameWindow game(1024, 768, {}, {{"LIDORRA_SEED", std::to_string(kOpenRunSeed)}});
        ASSERT_FALSE(game.window.empty()) << "no window appeared";
        ASSERT_TRUE(game.waitShown(game.prompt(), 120.0)) << "no start prompt";
        ASSERT_TRUE(c.enter(game));
        // Down and up at once, between two polls of the slow frame loop.
        game.quickTap("Escape");
        EXPECT_EQ(game.game->wait(60.0), 0);
        EXPECT_EQ(game.game->output, "");
        EXPECT_EQ(game.game->errors, "");
    }
}
