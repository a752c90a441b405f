#include "view/SettingsScreen.h"

#include "TempDir.h"

#include <GLFW/glfw3.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The settings in `file`, without the line that names a damaged entry.
Settings quietLoad(const std::string& file) {
    testing::internal::CaptureStderr();
    Settings settings = Settings::load(file);
    testing::internal::GetCapturedStderr();
    return settings;
}

class SettingsScreenTest : public ::testing::Test {
  protected:
    std::string file() const { return (folder.path / "lidorra" / "settings.ini").string(); }
    // Presses `keys` in turn; true when the last one changed the settings.
    bool press(SettingsScreen& screen, const std::vector<int>& keys) {
        bool changed = false;
        for (int key : keys) {
            changed = screen.press(key);
        }
        return changed;
    }

    TempDir folder;
};

} // namespace

TEST_F(SettingsScreenTest, TheArrowsChooseAndChangeWithinEachRange) {
    Settings settings;
    SettingsScreen screen(&settings, file());
    EXPECT_FALSE(screen.press(GLFW_KEY_RIGHT)) << "a closed screen takes no key";
    EXPECT_EQ(settings, Settings());
    screen.show();
    const struct {
        std::vector<int> keys;
        bool changed;
        std::function<bool(const Settings&)> holds;
    } cases[] = {
        {{GLFW_KEY_RIGHT}, true, [](const Settings& s) { return s.fullScreen; }},
        {{GLFW_KEY_DOWN, GLFW_KEY_RIGHT},
         true,
         [](const Settings& s) { return s.windowWidth == 1280 && s.windowHeight == 720; }},
        {{GLFW_KEY_DOWN, GLFW_KEY_RIGHT, GLFW_KEY_RIGHT},
         true,
         [](const Settings& s) { return s.mouseSpeed == 150; }},
        // Sixteen presses from 150 %: held at the fastest.
        {std::vector<int>(16, GLFW_KEY_RIGHT), true,
         [](const Settings& s) { return s.mouseSpeed == 400; }},
        {std::vector<int>(20, GLFW_KEY_LEFT), true,
         [](const Settings& s) { return s.mouseSpeed == 25; }},
        {{GLFW_KEY_DOWN, GLFW_KEY_LEFT}, true, [](const Settings& s) { return s.invertMouse; }},
        {{GLFW_KEY_DOWN, GLFW_KEY_LEFT, GLFW_KEY_LEFT},
         true,
         [](const Settings& s) { return s.musicVolume == 80; }},
        {{GLFW_KEY_DOWN, GLFW_KEY_RIGHT},
         true,
         [](const Settings& s) { return s.effectsVolume == 100; }},
        {{GLFW_KEY_DOWN, GLFW_KEY_RIGHT}, true, [](const Settings& s) { return !s.soundOn; }},
        // Up past the first entry wraps round to the last: the text size.
        {{GLFW_KEY_UP, GLFW_KEY_UP, GLFW_KEY_UP, GLFW_KEY_UP, GLFW_KEY_UP, GLFW_KEY_UP, GLFW_KEY_UP,
          GLFW_KEY_RIGHT},
         true,
         [](const Settings& s) { return s.textSize == 125; }},
        {{GLFW_KEY_UP, GLFW_KEY_RIGHT}, true, [](const Settings& s) { return s.markHarmfulMice; }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(press(screen, c.keys), c.changed) << screen.lines()[screen.selected()];
        EXPECT_TRUE(c.holds(settings)) << screen.lines()[screen.selected()];
    }
    EXPECT_EQ(screen.lines()[SettingsScreen::TextSize], "  Text size: 125%");
    EXPECT_EQ(screen.lines()[SettingsScreen::MarkHarmfulMice], "> Mark harmful mice: yes");
}

TEST_F(SettingsScreenTest, AKeyIsTakenUnlessAnotherActionOrACommandHasIt) {
    Settings settings;
    SettingsScreen screen(&settings, file());
    screen.show();
    for (int i = 0; i < SettingsScreen::RunKey; ++i) {
        screen.press(GLFW_KEY_DOWN);
    }
    const struct {
        std::vector<int> keys; // the last is the key offered
        const char* line;      // the run key's line afterwards
        const char* message;   // shown below the entries
        int runKey;
    } cases[] = {
        {{GLFW_KEY_RIGHT}, "> Run key: ...", "Press the key for run", GLFW_KEY_UP},
        {{GLFW_KEY_W},
         "> Run key: W",
         "Up/Down choose - Left/Right change - Enter or O close",
         GLFW_KEY_W},
        {{GLFW_KEY_RIGHT, GLFW_KEY_SPACE}, "> Run key: W", "Space is taken by jump", GLFW_KEY_W},
        {{GLFW_KEY_LEFT, GLFW_KEY_M}, "> Run key: W", "M is kept for its own command", GLFW_KEY_W},
        {{GLFW_KEY_LEFT, GLFW_KEY_O}, "> Run key: W", "O is kept for its own command", GLFW_KEY_W},
        // The arrows are keys like any other while one is awaited.
        {{GLFW_KEY_RIGHT, GLFW_KEY_DOWN},
         "> Run key: Down",
         "Up/Down choose - Left/Right change - Enter or O close",
         GLFW_KEY_DOWN},
    };
    for (const auto& c : cases) {
        press(screen, c.keys);
        const std::vector<std::string> lines = screen.lines();
        EXPECT_EQ(lines[SettingsScreen::RunKey], c.line);
        EXPECT_EQ(lines.back(), c.message);
        EXPECT_EQ(settings.keys.key(KeyBindings::Run), c.runKey);
        EXPECT_TRUE(screen.isOpen());
    }
    // "Reset keys" puts every key back.
    for (int i = SettingsScreen::RunKey; i < SettingsScreen::ResetKeys; ++i) {
        screen.press(GLFW_KEY_DOWN);
    }
    EXPECT_TRUE(screen.press(GLFW_KEY_RIGHT));
    EXPECT_EQ(settings.keys, KeyBindings());
    EXPECT_EQ(screen.lines().back(), "Keys reset");
}

TEST_F(SettingsScreenTest, ClosingKeepsTheSettingsOnlyWhenThePlayerChangedSomething) {
    // A damaged file: read with its defaults, and left as it is while nothing changes.
    folder.write("lidorra/settings.ini", "mouse_speed = 50\nshoe_size = 44\n");
    Settings settings = quietLoad(file());
    SettingsScreen screen(&settings, file());
    for (int close : {GLFW_KEY_ENTER, GLFW_KEY_O, GLFW_KEY_KP_ENTER}) {
        screen.show();
        screen.press(GLFW_KEY_DOWN);
        screen.press(GLFW_KEY_UP);
        screen.press(close);
        EXPECT_FALSE(screen.isOpen());
        EXPECT_EQ(quietLoad(file()).mouseSpeed, 50);
        std::ifstream stream(file());
        std::string first;
        std::getline(stream, first);
        EXPECT_EQ(first, "mouse_speed = 50") << "rewritten without a change";
    }
    // A change is kept when the screen closes, and only then.
    screen.show();
    screen.press(GLFW_KEY_DOWN);
    screen.press(GLFW_KEY_DOWN);
    screen.press(GLFW_KEY_RIGHT);
    EXPECT_EQ(settings.mouseSpeed, 75);
    EXPECT_EQ(quietLoad(file()).mouseSpeed, 50);
    screen.press(GLFW_KEY_ENTER);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Settings::load(file()), settings);
    // The entry this game does not know is the player's: it stays, and is named as before.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Settings file " + file() +
                  ": shoe_size cannot be read; the defaults are used there\n");
}
