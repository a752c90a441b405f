/*
 * Drives a settings screen through key codes, entry numbers and pointer positions, and checks the
 * settings it edits, the lines it shows and the file it leaves on disk. The screen works through a
 * pointer to a Settings object the test owns, so a change on either side is seen by the other at
 * once. It has to be shown before it takes keys or clicks, and changes reach the disk when it
 * closes. Several tests run a table of steps over one screen; the chosen entry, the settings and a
 * pending wait for a key carry over from row to row, so the order of the rows matters.
 */
#include "view/SettingsScreen.h"

#include "TempDir.h"

#include "passes/Text.h"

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
    // GoogleTest allows one capture of standard error at a time, so this helper must not be called
    // between a test's own CaptureStderr and GetCapturedStderr.
    testing::internal::CaptureStderr();
    Settings settings = Settings::load(file);
    testing::internal::GetCapturedStderr();
    return settings;
}

// GoogleTest builds a new fixture object, and with it a new TempDir, for each test, so no settings
// file carries over from one test to the next.
class SettingsScreenTest : public ::testing::Test {
  protected:
    // Only puts the path together. Neither the folder nor the file is made here, so a test that
    // needs a file to start from has to write it first.
    std::string file() const { return (folder.path / "lidorra" / "settings.ini").string(); }
    // Presses `keys` in turn; true when the last one changed the settings.
    bool press(SettingsScreen& screen, const std::vector<int>& keys) {
        // The results of earlier keys are dropped, so moves such as Down can lead up to the key
        // under test. An empty list presses nothing and gives false.
        bool changed = false;
        for (int key : keys) {
            changed = screen.press(key);
        }
        return changed;
    }

    TempDir folder;
};

} // namespace

// The rows walk down the entries from the first, each starting where the one before stopped. The
// steps follow from the numbers: two presses take the mouse speed from 100 to 150, so one is worth
// 25, and two take the music from 100 to 80, so one is worth 10. A press at the end of a range
// still counts as a change: from 150, ten presses reach 400 and the other six leave it there, yet
// the last one is expected to return true.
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
    // The seven Up presses start at the sound entry, number 6 counted from 0: six reach the first
    // entry and the seventh wraps round.
    for (const auto& c : cases) {
        EXPECT_EQ(press(screen, c.keys), c.changed) << screen.lines()[screen.selected()];
        // Checked after the keys were pressed, as it reads the state they leave behind.
        EXPECT_TRUE(c.holds(settings)) << screen.lines()[screen.selected()];
    }
    // The last row ended on the harmful mice entry, so that line carries the mark "> " and the
    // text size line, changed one row earlier, has two spaces in its place.
    EXPECT_EQ(screen.lines()[SettingsScreen::TextSize], "  Text size: 125%");
    EXPECT_EQ(screen.lines()[SettingsScreen::MarkHarmfulMice], "> Mark harmful mice: yes");
}

TEST_F(SettingsScreenTest, AKeyIsTakenUnlessAnotherActionOrACommandHasIt) {
    Settings settings;
    SettingsScreen screen(&settings, file());
    screen.show();
    // The enumerators double as positions in the list. The screen opens on entry 0, so RunKey
    // presses of Down end exactly on the run key.
    for (int i = 0; i < SettingsScreen::RunKey; ++i) {
        screen.press(GLFW_KEY_DOWN);
    }
    // The first row leaves the screen waiting, which is why the second needs only the key W. Later
    // rows start a wait of their own with Left or Right, which both do so on a key entry. A
    // refused key ends the wait too: after Space the line reads "W" again and not "...".
    const struct {
        std::vector<int> keys; // the last is the key offered
        const char* line;      // the run key's line afterwards
        const char* message;   // shown below the entries
        int runKey;
    } cases[] = {
        {{GLFW_KEY_RIGHT}, "> Run key: ...", "Press the key for run", GLFW_KEY_UP},
        {{GLFW_KEY_W},
         "> Run key: W",
         "Arrows or mouse choose and change - Enter, O or Esc close",
         GLFW_KEY_W},
        {{GLFW_KEY_RIGHT, GLFW_KEY_SPACE}, "> Run key: W", "Space is taken by jump", GLFW_KEY_W},
        {{GLFW_KEY_LEFT, GLFW_KEY_M}, "> Run key: W", "M is kept for its own command", GLFW_KEY_W},
        {{GLFW_KEY_LEFT, GLFW_KEY_O}, "> Run key: W", "O is kept for its own command", GLFW_KEY_W},
        // The arrows are keys like any other while one is awaited.
        {{GLFW_KEY_RIGHT, GLFW_KEY_DOWN},
         "> Run key: Down",
         "Arrows or mouse choose and change - Enter, O or Esc close",
         GLFW_KEY_DOWN},
        // Escape takes the wait back: the key stays, the screen stays open.
        {{GLFW_KEY_RIGHT, GLFW_KEY_ESCAPE},
         "> Run key: Down",
         "Arrows or mouse choose and change - Enter, O or Esc close",
         GLFW_KEY_DOWN},
    };
    for (const auto& c : cases) {
        // The result is not looked at here; the binding itself is compared below, both as text and
        // as a key code.
        press(screen, c.keys);
        // The message is the last line, after the entries, so back() finds it however many entries
        // there are.
        const std::vector<std::string> lines = screen.lines();
        EXPECT_EQ(lines[SettingsScreen::RunKey], c.line);
        EXPECT_EQ(lines.back(), c.message);
        EXPECT_EQ(settings.keys.key(KeyBindings::Run), c.runKey);
        // Tells Escape during a wait from a closing key: it ends the wait and nothing more.
        EXPECT_TRUE(screen.isOpen());
    }
    // "Reset keys" puts every key back.
    for (int i = SettingsScreen::RunKey; i < SettingsScreen::ResetKeys; ++i) {
        // The table leaves the choice on the run key, so the count starts there instead of at 0.
        screen.press(GLFW_KEY_DOWN);
    }
    // Run is on Down at this point, so the reset has something to undo.
    EXPECT_TRUE(screen.press(GLFW_KEY_RIGHT));
    EXPECT_EQ(settings.keys, KeyBindings());
    EXPECT_EQ(screen.lines().back(), "Keys reset");
}

TEST_F(SettingsScreenTest, ClosingKeepsTheSettingsOnlyWhenThePlayerChangedSomething) {
    // A damaged file: read with its defaults, and left as it is while nothing changes.
    folder.write("lidorra/settings.ini", "mouse_speed = 50\nshoe_size = 44\n");
    Settings settings = quietLoad(file());
    SettingsScreen screen(&settings, file());
    // The three closing keys take turns on one screen, which also shows that it can be opened
    // again after each of them.
    for (int close : {GLFW_KEY_ENTER, GLFW_KEY_O, GLFW_KEY_KP_ENTER}) {
        screen.show();
        // Down and Up move the choice away and back without touching a setting, so closing has
        // nothing to keep.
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
    // The choice is on the first entry; two steps down reach the mouse speed, and one press to the
    // right takes it from 50 to 75.
    screen.press(GLFW_KEY_DOWN);
    screen.press(GLFW_KEY_DOWN);
    screen.press(GLFW_KEY_RIGHT);
    EXPECT_EQ(settings.mouseSpeed, 75);
    // The screen has already changed the settings in memory, while the file still holds the old
    // speed until Enter closes the screen.
    EXPECT_EQ(quietLoad(file()).mouseSpeed, 50);
    screen.press(GLFW_KEY_ENTER);
    // Captured by hand and not through quietLoad, because the text on standard error is itself
    // checked here.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Settings::load(file()), settings);
    // The entry this game does not know is the player's: it stays, and is named as before.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Settings file " + file() +
                  ": shoe_size cannot be read; the defaults are used there\n");
}

TEST_F(SettingsScreenTest, ThePointerFindsTheLineUnderIt) {
    // At the reference size the glyphs are 26 pixels of 768; each line's letters sit in the
    // lower part of the band from its y to one glyph height below.
    const float glyphHeight = 26.0f / 768.0f;
    // How far below a line's y the middle of its letters is taken to be. It depends on the font
    // scale: the larger the scale, the nearer the letters move to y.
    const float letters = glyphHeight * (1.0f - 0.35f * SettingsScreen::kFontScale);
    for (int entry = 0; entry < SettingsScreen::kEntryCount; ++entry) {
        // Rows are 0.045 apart, starting at 0.13, so entry 2 has its y at 0.22. The offsets of
        // 0.02 below stay under half a row, 0.0225, and must therefore still find the same entry.
        const float y = 0.13f + 0.045f * static_cast<float>(entry) + letters;
        EXPECT_EQ(SettingsScreen::entryAt(y, glyphHeight), entry);
        EXPECT_EQ(SettingsScreen::entryAt(y - 0.02f, glyphHeight), entry) << "just above";
        EXPECT_EQ(SettingsScreen::entryAt(y + 0.02f, glyphHeight), entry) << "just below";
    }
    // The answer -1 stands for no entry at all.
    EXPECT_EQ(SettingsScreen::entryAt(0.05f, glyphHeight), -1) << "the title";
    EXPECT_EQ(SettingsScreen::entryAt(0.95f, glyphHeight), -1) << "below the hint";
}

TEST_F(SettingsScreenTest, PointingChoosesAndClicksChangeTheEntryPointedAt) {
    Settings settings;
    SettingsScreen screen(&settings, file());
    EXPECT_FALSE(screen.click(SettingsScreen::WindowMode, +1)) << "a closed screen takes none";
    screen.show();
    // The rows build on each other: the music goes from 100 to 90 and back to 100, and the wait
    // begun on the jump key lasts until a click ends it. That click is used up by ending the wait,
    // so it neither moves the choice nor switches the window mode; the same click one row later
    // does both.
    const struct {
        const char* what;
        // Pointing gives no result to pass on, so those rows return false themselves.
        std::function<bool()> act; // returns whether the settings changed
        bool changed;
        int selected;
        std::function<bool(const Settings&)> holds;
    } cases[] = {
        {"pointing chooses",
         [&] {
             screen.point(SettingsScreen::Sound);
             return false;
         },
         false, SettingsScreen::Sound, [](const Settings& s) { return s.soundOn; }},
        {"a right click or wheel step down changes the entry back",
         [&] { return screen.click(SettingsScreen::MusicVolume, -1); }, true,
         SettingsScreen::MusicVolume, [](const Settings& s) { return s.musicVolume == 90; }},
        {"a click changes it on", [&] { return screen.click(SettingsScreen::MusicVolume, +1); },
         true, SettingsScreen::MusicVolume, [](const Settings& s) { return s.musicVolume == 100; }},
        {"a click on a key waits for the key",
         [&] { return screen.click(SettingsScreen::JumpKey, +1); }, false, SettingsScreen::JumpKey,
         [&](const Settings&) { return screen.waitingForKey(); }},
        {"pointing away while waiting keeps the entry",
         [&] {
             screen.point(SettingsScreen::WindowMode);
             return false;
         },
         false, SettingsScreen::JumpKey, [&](const Settings&) { return screen.waitingForKey(); }},
        {"a click takes the waiting back and changes nothing",
         [&] { return screen.click(SettingsScreen::WindowMode, +1); }, false,
         SettingsScreen::JumpKey,
         [&](const Settings& s) { return !screen.waitingForKey() && !s.fullScreen; }},
        {"then a click changes again", [&] { return screen.click(SettingsScreen::WindowMode, +1); },
         true, SettingsScreen::WindowMode, [](const Settings& s) { return s.fullScreen; }},
        {"nothing beyond the entries",
         [&] { return screen.click(SettingsScreen::kEntryCount, +1); }, false,
         SettingsScreen::WindowMode, [](const Settings& s) { return s.fullScreen; }},
    };
    for (const auto& c : cases) {
        // The step runs inside this check, so it has to come before the two that read the chosen
        // entry and the settings.
        EXPECT_EQ(c.act(), c.changed) << c.what;
        EXPECT_EQ(screen.selected(), c.selected) << c.what;
        EXPECT_TRUE(c.holds(settings)) << c.what;
    }
    EXPECT_EQ(screen.lines()[SettingsScreen::WindowMode].rfind("> ", 0), 0u)
        << "the entry pointed at is the one marked";
}

TEST_F(SettingsScreenTest, OnlyThePanelTakesThePointerAndTheChosenBandIsTheChoosingBand) {
    Settings settings;
    SettingsScreen screen(&settings, file());
    screen.show();
    // The lines as placedLines() gives them: the title, the entries from x = 0.3, the hint.
    const float glyphHeight = 26.0f / 768.0f;
    // The loop below runs to kEntryCount inclusive: the extra line after the last entry stands in
    // for the hint, so placed.back() is the hint.
    std::vector<orvel::scene::PlacedLine> placed = {{"SETTINGS", 0.42f, 0.05f, 1.0f}};
    for (int i = 0; i <= SettingsScreen::kEntryCount; ++i) {
        placed.push_back(
            {"entry", 0.3f, 0.13f + 0.045f * static_cast<float>(i), SettingsScreen::kFontScale});
    }
    const SettingsScreen::Area panel = SettingsScreen::panelAround(placed, glyphHeight);
    // Lower edge of the hint's letters. Points are measured from it so that they stay right when
    // entries are added.
    const float bottom = placed.back().y + glyphHeight;
    const struct {
        const char* where;
        float x;
        float y;
        bool inside;
    } points[] = {
        {"the middle", 0.5f, 0.5f, true},
        {"the entries' left edge", 0.3f, 0.2f, true},
        {"left of the panel", 0.25f, 0.2f, false},
        {"right of the panel", 0.75f, 0.2f, false},
        {"the title", 0.5f, 0.06f, true},
        {"above the panel", 0.5f, 0.01f, false},
        {"the hint", 0.5f, bottom - 0.005f, true},
        {"below the panel", 0.5f, bottom + 0.04f, false},
        {"the window's left edge on an entry's row", 0.0f, 0.2f, false},
    };
    for (const auto& p : points) {
        EXPECT_EQ(panel.contains(p.x, p.y), p.inside) << p.where;
    }

    for (int entry = 0; entry < SettingsScreen::kEntryCount; ++entry) {
        // The band follows the chosen entry, so each entry is chosen before its band is asked for.
        screen.point(entry);
        const SettingsScreen::Area band = screen.chosenBand(panel, glyphHeight);
        EXPECT_EQ(band.x, panel.x);
        EXPECT_EQ(band.width, panel.width);
        // A tenth of the band's height keeps the probes off its exact edges, where float rounding
        // could decide which row is found.
        const float inside = 0.1f * band.height;
        EXPECT_EQ(SettingsScreen::entryAt(band.y + inside, glyphHeight), entry);
        EXPECT_EQ(SettingsScreen::entryAt(band.y + band.height - inside, glyphHeight), entry);
        EXPECT_NE(SettingsScreen::entryAt(band.y - inside, glyphHeight), entry)
            << "the band reaches above the entry's row";
    }
}

TEST_F(SettingsScreenTest, TheVolumesAreInactiveWhileTheSoundIsOff) {
    Settings settings;
    SettingsScreen screen(&settings, file());
    screen.show();
    for (const bool soundOn : {true, false}) {
        // Set directly and not through a key: the screen reads the settings through its pointer,
        // so it must follow without being told.
        settings.soundOn = soundOn;
        for (int entry = 0; entry < SettingsScreen::kEntryCount; ++entry) {
            const bool volume =
                entry == SettingsScreen::MusicVolume || entry == SettingsScreen::EffectsVolume;
            // With the sound on no entry is inactive; with it off exactly the two volumes are.
            EXPECT_EQ(screen.inactive(entry), volume && !soundOn)
                << "entry " << entry << (soundOn ? " with sound" : " without sound");
        }
    }
}

TEST_F(SettingsScreenTest, TheWindowEntriesShowTheNextStartAndTheWindowNow) {
    Settings settings; // a 1024 x 768 window at the next start
    SettingsScreen screen(&settings, file());
    screen.show();
    EXPECT_EQ(screen.lines()[SettingsScreen::WindowSize], "  Window size (next start): 1024x768")
        << "untold, the window now is not guessed";
    // From here on the screen knows the real window, and adds it to both window lines as a "now"
    // part.
    screen.windowNow(1920, 1080, true);
    EXPECT_EQ(screen.lines()[SettingsScreen::WindowMode],
              "> Window mode (next start): window - now full screen");
    EXPECT_EQ(screen.lines()[SettingsScreen::WindowSize],
              "  Window size (next start): 1024x768 - now 1920x1080");
    // Right switches the mode to full screen, Down moves to the size, and Left steps it from
    // 1024x768 to 800x600. Only the last of the three decides the result.
    EXPECT_TRUE(press(screen, {GLFW_KEY_RIGHT, GLFW_KEY_DOWN, GLFW_KEY_LEFT}));
    EXPECT_EQ(screen.lines()[SettingsScreen::WindowMode],
              "  Window mode (next start): full screen - now full screen");
    EXPECT_EQ(screen.lines()[SettingsScreen::WindowSize],
              "> Window size (next start): 800x600 - now 1920x1080")
        << "a change moves the next start's, not the window's";
}
