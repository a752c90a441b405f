/*
 * Drives the settings menu directly, without a window, through the calls a game would make for
 * keys, pointer and clicks. A test first hands the menu the player's settings and a file path with
 * use(), then opens the screen, changes entries and closes or keeps them. Results are checked in
 * three places: the return values, the shared settings object, and the file loaded back from disk.
 */
#include "view/SettingsMenu.h"

#include "TempDir.h"

#include "settings/KeyBindings.h"
#include "settings/Settings.h"
#include "view/SettingsScreen.h"

#include <GLFW/glfw3.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// At the reference size the glyphs are 26 pixels of 768.
constexpr float kGlyphHeight = 26.0f / 768.0f;

// The height, a fraction of the window's, of the middle of entry `entry`'s letters.
float rowOf(int entry) {
    const float letters = kGlyphHeight * (1.0f - 0.35f * SettingsScreen::kFontScale);
    // Lines start at 0.13 of the height and follow every 0.045, so entry 2 begins at 0.13 + 0.09 =
    // 0.22, and the letters' offset is added to that.
    return 0.13f + 0.045f * static_cast<float>(entry) + letters;
}

class SettingsMenuTest : public ::testing::Test {
  protected:
    // Missing until the menu writes it, so its mere existence tells the tests that a save took
    // place.
    std::filesystem::path file() const { return folder.path / "lidorra" / "settings.ini"; }

    TempDir folder;
    Settings settings;
    // Declared after the settings because it works on them through a pointer, and so is destroyed
    // before them.
    SettingsMenu menu;
};

} // namespace

// Before use() the menu has nothing to edit: opening is refused, input changes nothing, and
// settings() still answers with default values.
TEST_F(SettingsMenuTest, WithoutThePlayersSettingsThereIsNoScreenAndTheDefaultsRule) {
    EXPECT_FALSE(menu.offered());
    EXPECT_FALSE(menu.open());
    EXPECT_FALSE(menu.isOpen());
    EXPECT_FALSE(menu.press(GLFW_KEY_RIGHT));
    EXPECT_FALSE(menu.click(rowOf(SettingsScreen::Sound), kGlyphHeight, +1));
    EXPECT_EQ(menu.settings(), Settings());
    EXPECT_EQ(menu.shown(), nullptr);
}

TEST_F(SettingsMenuTest, KeysChangeTheSettingsAndEnterClosesAndKeepsThem) {
    menu.use(&settings, file().string());
    EXPECT_FALSE(menu.press(GLFW_KEY_RIGHT)) << "a closed screen takes no key";
    ASSERT_TRUE(menu.open());
    EXPECT_TRUE(menu.isOpen());
    // No row was chosen, so the key acts on the first entry, full screen. True means that a
    // setting changed; Enter below returns false although it closes the screen.
    EXPECT_TRUE(menu.press(GLFW_KEY_RIGHT));
    EXPECT_TRUE(menu.settings().fullScreen);
    EXPECT_EQ(&menu.settings(), &settings) << "the player's own settings are changed";
    EXPECT_FALSE(menu.press(GLFW_KEY_ENTER));
    EXPECT_FALSE(menu.isOpen());
    ASSERT_TRUE(std::filesystem::exists(file()));
    Settings kept = Settings::load(file().string());
    EXPECT_TRUE(kept.fullScreen);
}

TEST_F(SettingsMenuTest, EscapeTakesBackAWaitForAKeyThenClosesTheScreenKeepingTheChanges) {
    menu.use(&settings, file().string());
    EXPECT_FALSE(menu.press(GLFW_KEY_ESCAPE));
    EXPECT_FALSE(menu.holdsEscape()) << "a closed screen leaves Escape to the game";

    ASSERT_TRUE(menu.open());
    menu.point(rowOf(SettingsScreen::Sound), kGlyphHeight);
    EXPECT_TRUE(menu.press(GLFW_KEY_RIGHT));
    menu.point(rowOf(SettingsScreen::JumpKey), kGlyphHeight);
    // On a key entry, Right only starts the wait. Nothing has changed yet, hence false.
    EXPECT_FALSE(menu.press(GLFW_KEY_RIGHT)) << "waits for the key";
    ASSERT_TRUE(menu.shown()->waitingForKey());

    EXPECT_FALSE(menu.press(GLFW_KEY_ESCAPE));
    EXPECT_TRUE(menu.holdsEscape()) << "the game would quit on the Escape still held";
    EXPECT_TRUE(menu.isOpen()) << "Escape closed the screen instead of taking the wait back";
    EXPECT_FALSE(menu.shown()->waitingForKey());
    EXPECT_EQ(menu.shown()->message(), "") << "the wait's hint stayed";
    EXPECT_EQ(KeyBindings::keyName(settings.keys.key(KeyBindings::Jump)), "Space")
        << "Escape became the jump key";
    // The sound change exists only in memory so far; taking back the wait must not save it.
    EXPECT_FALSE(std::filesystem::exists(file()));
    // Stands for the release of the key. Until then the menu claims Escape, so that one long press
    // cannot both act on the screen and quit the game.
    menu.escapeLetGo();
    EXPECT_FALSE(menu.holdsEscape());

    EXPECT_FALSE(menu.press(GLFW_KEY_ESCAPE));
    EXPECT_TRUE(menu.holdsEscape());
    EXPECT_FALSE(menu.isOpen());
    ASSERT_TRUE(std::filesystem::exists(file())) << "Escape lost the change";
    EXPECT_FALSE(Settings::load(file().string()).soundOn);
}

TEST_F(SettingsMenuTest, KeepWritesWhatChangedOnTheOpenScreenAndNothingElse) {
    // Called before use(), when there are neither settings nor a file path, this must simply do
    // nothing.
    menu.keep();
    menu.use(&settings, file().string());
    ASSERT_TRUE(menu.open());
    menu.keep();
    EXPECT_FALSE(std::filesystem::exists(file())) << "written with nothing changed";
    menu.point(rowOf(SettingsScreen::TextSize), kGlyphHeight);
    EXPECT_TRUE(menu.press(GLFW_KEY_RIGHT));
    menu.keep();
    EXPECT_TRUE(menu.isOpen()) << "keeping closed the screen";
    ASSERT_TRUE(std::filesystem::exists(file()));
    EXPECT_EQ(Settings::load(file().string()).textSize, 125);
    // Kept once, the same settings are not written again.
    std::filesystem::remove(file());
    // With the file removed, a needless second write would bring it back and be noticed.
    menu.keep();
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(SettingsMenuTest, ThePointerChoosesTheRowUnderItAndAClickChangesIt) {
    menu.use(&settings, file().string());
    menu.point(rowOf(SettingsScreen::Sound), kGlyphHeight);
    // The screen object already exists after use(), even while closed, so its selection can be
    // read.
    EXPECT_EQ(menu.shown()->selected(), 0) << "a closed screen follows no pointer";
    ASSERT_TRUE(menu.open());
    // The rows build on each other. Music goes one step down and later back up to 100; effects
    // goes one step down to 90. Resting the pointer moves the selection but changes no value.
    const struct {
        int entry;
        int direction; // 0: the pointer only rests there
        bool changed;
    } cases[] = {
        {SettingsScreen::Sound, 0, false},         {SettingsScreen::MusicVolume, -1, true},
        {SettingsScreen::EffectsVolume, 0, false}, {SettingsScreen::EffectsVolume, -1, true},
        {SettingsScreen::MusicVolume, +1, true},
    };
    for (const auto& c : cases) {
        const float y = rowOf(c.entry);
        bool changed = false;
        if (c.direction == 0) {
            menu.point(y, kGlyphHeight);
        } else {
            changed = menu.click(y, kGlyphHeight, c.direction);
        }
        EXPECT_EQ(changed, c.changed) << c.entry;
        EXPECT_EQ(menu.shown()->selected(), c.entry);
    }
    EXPECT_EQ(settings.musicVolume, 100);
    EXPECT_EQ(settings.effectsVolume, 90);
    // 0.05 lies above the first entry, which starts at 0.13.
    EXPECT_FALSE(menu.click(0.05f, kGlyphHeight, +1)) << "the title is no entry";
    EXPECT_EQ(SettingsMenu::entryAt(0.95f, kGlyphHeight), -1) << "below the hint";
}

TEST_F(SettingsMenuTest, TheHelpNamesTheKeysInForce) {
    menu.use(&settings, file().string());
    EXPECT_EQ(menu.helpKeys().jump, "Space");
    ASSERT_TRUE(menu.open());
    menu.point(rowOf(SettingsScreen::JumpKey), kGlyphHeight);
    EXPECT_FALSE(menu.press(GLFW_KEY_RIGHT)) << "waits for the key";
    // During the wait a key press is taken as the new binding, and that counts as a change. The
    // help must show it at once, while the screen is still open and nothing is saved.
    EXPECT_TRUE(menu.press(GLFW_KEY_J));
    const HelpOverlay::Keys keys = menu.helpKeys();
    EXPECT_EQ(keys.jump, "J");
    EXPECT_EQ(keys.run, "Up");
    EXPECT_EQ(keys.pause, "P");
}
