/*
 * Checks how settings and key bindings are turned into text, read back, and kept in a file in the
 * user's configuration folder. Reading is forgiving: a bad entry is named and takes its default
 * while the rest still counts, and a file that cannot be read gives the defaults with one line on
 * standard error. Saving works over what is already in the file, so comments, unknown entries and
 * changes made by a second game stay. The file tests share a temporary folder per test; the others
 * work on text, key codes or environment variables alone.
 */
#include "settings/Settings.h"
#include "settings/KeyBindings.h"

#include "FileContents.h"
#include "TempDir.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Settings with every entry away from its default.
Settings changedSettings() {
    // Because no value equals its default, an entry lost in writing or reading comes back
    // different and fails the comparison.
    Settings s;
    s.fullScreen = true;
    s.windowWidth = 1280;
    s.windowHeight = 720;
    s.mouseSpeed = 250;
    s.invertMouse = true;
    s.musicVolume = 0;
    s.effectsVolume = 35;
    s.soundOn = false;
    // An empty string from bind() means the key was taken. EXPECT_EQ is used because ASSERT_EQ
    // cannot stand in a function that returns a value.
    EXPECT_EQ(s.keys.bind(KeyBindings::Run, GLFW_KEY_W), "");
    EXPECT_EQ(s.keys.bind(KeyBindings::TurnLeft, GLFW_KEY_A), "");
    EXPECT_EQ(s.keys.bind(KeyBindings::TurnRight, GLFW_KEY_D), "");
    EXPECT_EQ(s.keys.bind(KeyBindings::Jump, GLFW_KEY_LEFT_SHIFT), "");
    EXPECT_EQ(s.keys.bind(KeyBindings::Start, GLFW_KEY_KP_ENTER), "");
    // Has to come after jump has moved to the left shift key: Space is the default key of jump,
    // and bind() refuses a key another action holds.
    EXPECT_EQ(s.keys.bind(KeyBindings::Pause, GLFW_KEY_SPACE), "");
    s.markHarmfulMice = true;
    s.textSize = 175;
    return s;
}

// Each test gets a new fixture object and so a new TempDir; what one test leaves in the folder is
// not seen by the next.
class SettingsTest : public ::testing::Test {
  protected:
    // Gives the path without creating anything, the lidorra folder included.
    std::string file() const { return (folder.path / "lidorra" / "settings.ini").string(); }

    TempDir folder;
};

} // namespace

TEST_F(SettingsTest, EverySettingComesBackAsWrittenAndMissingOnesTakeTheirDefaults) {
    // Both extremes are tried: everything at its default, and nothing. The second save goes over
    // the file of the first, and the checks after the loop look at that second file.
    for (const Settings& written : {Settings(), changedSettings()}) {
        const Settings::Parsed read = Settings::parse(written.text());
        EXPECT_TRUE(read.problems.empty()) << written.text();
        EXPECT_EQ(read.settings, written) << written.text();
        // In the first round the test has not made the lidorra folder, so save() has to create it
        // as well.
        ASSERT_TRUE(written.save(file()));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Settings::load(file()), written);
        // A file the game wrote itself must not lead to any message.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    // Nothing but the file is left in the folder.
    int files = 0;
    // A helper file left behind by either of the two saves would show up here as a second name.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path / "lidorra")) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "settings.ini");
    }
    EXPECT_EQ(files, 1);
    // The file starts with its comment header and holds one entry a line.
    const std::string text = support::contentsOf(file());
    // rfind with position 0 only matches at the start, so this is a test for a prefix.
    EXPECT_EQ(text.rfind("# ", 0), 0u) << text;
    // The line breaks on both sides make this match a whole line; "mouse_speed = 2500" would not
    // pass.
    EXPECT_NE(text.find("\nmouse_speed = 250\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nkey_run = W\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nwindow_size = 1280x720\n"), std::string::npos) << text;

    // No file, an empty one and one with only comments: the defaults, silently.
    std::filesystem::remove(file());
    EXPECT_EQ(Settings::load(file()), Settings());
    for (const char* text : {"", "# nothing set\n\n   \n"}) {
        folder.write("lidorra/settings.ini", text);
        // A file without entries is no damage, so nothing may be printed.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Settings::load(file()), Settings());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(SettingsTest, DamagedEntriesAreNamedAndDefaultedWhileTheOthersStillCount) {
    // Numbers just outside a range mark its ends: 24 and 401 for the mouse speed, 74 and 201 for
    // the text size, 101 and -1 for the volumes. The speed with twenty digits is too large for a
    // 64-bit integer, and must be refused like any other bad value without spoiling the good line
    // after it.
    const struct {
        const char* text;
        // One name for each bad line, in the order of the file, so text_size stands here twice. A
        // line that has no name to give is called by its number, counted from 1.
        std::vector<std::string> named;
        std::function<bool(const Settings&)> holds; // what still counts
    } cases[] = {
        {"mouse_speed = 50\nshoe_size = 44\n",
         {"shoe_size"},
         [](const Settings& s) { return s.mouseSpeed == 50; }},
        {"mouse_speed = 24\ntext_size = 150\n",
         {"mouse_speed"},
         [](const Settings& s) { return s.mouseSpeed == 100 && s.textSize == 150; }},
        {"mouse_speed = 401\nmusic_volume = 101\neffects_volume = -1\nsound = off\n",
         {"mouse_speed", "music_volume", "effects_volume"},
         [](const Settings& s) {
             // A refused value falls back to the default, not to the nearest end of the range: 401
             // gives 100 and not 400.
             return s.mouseSpeed == 100 && s.musicVolume == 100 && s.effectsVolume == 100 &&
                    !s.soundOn;
         }},
        {"text_size = 74\ntext_size = 201\ninvert_mouse = yes\n",
         {"text_size", "text_size"},
         [](const Settings& s) { return s.textSize == 100 && s.invertMouse; }},
        {"window_size = 100x100\nwindow_mode = fullscreen\n",
         {"window_size"},
         [](const Settings& s) { return s.windowWidth == 1024 && s.fullScreen; }},
        {"window_size = 800 x 600\nwindow_mode = maximised\n",
         {"window_mode"},
         [](const Settings& s) { return s.windowWidth == 800 && !s.fullScreen; }},
        {"mouse_speed = fast\ninvert_mouse = 1\nsound = loud\nmark_harmful_mice = yes\n",
         {"mouse_speed", "invert_mouse", "sound"},
         [](const Settings& s) { return s.markHarmfulMice && s.soundOn; }},
        {"\x01\xff garbage without an equals sign\nmusic_volume = 40\n= 5\n",
         {"line 1", "line 3"},
         [](const Settings& s) { return s.musicVolume == 40; }},
        {"mouse_speed = 99999999999999999999\nmouse_speed=60\n",
         {"mouse_speed"},
         [](const Settings& s) { return s.mouseSpeed == 60; }},
        // Keys: a name no key has, a key of a fixed command, and two actions on one key.
        {"key_run = Hyperdrive\nkey_jump = W\n",
         {"key_run"},
         [](const Settings& s) {
             // Only the entry with the unknown name falls back; run keeps Up while jump still
             // moves to W.
             return s.keys.key(KeyBindings::Run) == GLFW_KEY_UP &&
                    s.keys.key(KeyBindings::Jump) == GLFW_KEY_W;
         }},
        {"key_pause = Escape\nkey_start = F1\nkey_jump = o\n",
         {"key_pause", "key_start", "key_jump"},
         [](const Settings& s) { return s.keys == KeyBindings(); }},
        {"key_run = W\nkey_jump = w\nmouse_speed = 30\n",
         {"key_run", "key_jump"},
         [](const Settings& s) { return s.keys == KeyBindings() && s.mouseSpeed == 30; }},
        {"key_run = S\n", {"key_run"}, [](const Settings& s) { return s.keys == KeyBindings(); }},
        // Swapped keys are no clash.
        {"key_turn_left = Right\nkey_turn_right = Left\n",
         {},
         [](const Settings& s) {
             // Taken one line at a time, Right for turn left would clash with the default of turn
             // right. Clashes therefore have to be judged once all key lines are read. When a real
             // clash remains, as with W for both run and jump above, both actions go back to their
             // defaults.
             return s.keys.key(KeyBindings::TurnLeft) == GLFW_KEY_RIGHT &&
                    s.keys.key(KeyBindings::TurnRight) == GLFW_KEY_LEFT;
         }},
    };
    for (const auto& c : cases) {
        const Settings::Parsed parsed = Settings::parse(c.text);
        // Compares the whole list, so a missing name, an extra one or a different order fails.
        EXPECT_EQ(parsed.problems, c.named) << c.text;
        EXPECT_TRUE(c.holds(parsed.settings)) << c.text;

        // Loading names them all in one line on standard error.
        folder.write("lidorra/settings.ini", c.text);
        testing::internal::CaptureStderr();
        const Settings loaded = Settings::load(file());
        const std::string said = testing::internal::GetCapturedStderr();
        // load() must come to the same settings as parse() does for the same text.
        EXPECT_EQ(loaded, parsed.settings) << c.text;
        if (c.named.empty()) {
            EXPECT_EQ(said, "") << c.text;
            continue;
        }
        // Several bad entries still share one line, hence exactly one line break.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(said.rfind("Settings file " + file() + ": ", 0), 0u) << said;
        for (const std::string& name : c.named) {
            EXPECT_NE(said.find(name), std::string::npos) << said;
        }
    }
}

TEST_F(SettingsTest, AFileThatCannotBeReadGivesTheDefaultsWithOneLine) {
    const std::string cannotBeRead =
        "Settings file " + file() + " cannot be read; the defaults are used\n";
    // Each function puts something at the file's path that exists but cannot be read as settings.
    // They return void, as ASSERT_EQ leaves its function with a plain return.
    const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
        {"folder", [&] { std::filesystem::create_directories(file()); }},
        // A named pipe without a writer must not hold the game at start.
        {"named pipe", [&] { ASSERT_EQ(mkfifo(file().c_str(), 0600), 0); }},
        // Larger than any settings file: not read whole.
        {"huge file",
         [&] {
             folder.write("lidorra/settings.ini", "mouse_speed = 50\n");
             // Grows the file to 1 GiB. Its first line is a good entry, yet the defaults are
             // expected, so the beginning of such a file must not be used either.
             std::filesystem::resize_file(file(), 1ull << 30);
         }},
    };
    for (const auto& [kind, make] : kinds) {
        // The previous kind may have been a folder, which remove_all takes away as well. The
        // parent folder must exist for mkfifo to work.
        std::filesystem::remove_all(file());
        std::filesystem::create_directories(folder.path / "lidorra");
        make();
        testing::internal::CaptureStderr();
        const Settings loaded = Settings::load(file());
        // Compares the complete output, so a second line or a different wording fails for each
        // kind.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), cannotBeRead) << kind;
        EXPECT_EQ(loaded, Settings()) << kind;
    }
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenIsNamedAndALinkBesideTheFileIsLeftAlone) {
    // A plain file where the folder should be: nothing can be made below it, even as root.
    folder.write("lidorra", "not a folder");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(changedSettings().save(file()));
    const std::string said = testing::internal::GetCapturedStderr();
    // Only the beginning is fixed; the reason that follows the colon is left open.
    EXPECT_EQ(said.rfind("Settings cannot be kept in " + file() + ": ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    // The plain file has to go before save() can make a folder of the same name.
    std::filesystem::remove(folder.path / "lidorra");
    ASSERT_TRUE(Settings().save(file()));
    folder.write("victim", "precious\n");
    // Both links sit beside the settings file under names a new version of it might be written to
    // first, and both lead to "victim". Saving must work in spite of them and must not write
    // through them, which the unchanged contents show at the end.
    for (const char* name : {"settings.ini.new-XXXXXX", "settings.ini.new"}) {
        std::filesystem::create_symlink(folder.path / "victim", folder.path / "lidorra" / name);
    }
    ASSERT_TRUE(changedSettings().save(file()));
    EXPECT_EQ(Settings::load(file()), changedSettings());
    EXPECT_EQ(support::contentsOf(folder.path / "victim"), "precious\n");
}

TEST(SettingsFileTest, LivesInTheUserConfigurationFolder) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied before the variables are changed, since the text getenv() points to may not outlive a
    // setenv(). The pointer itself serves afterwards only to tell whether the variable was set.
    const std::string config = savedConfig ? savedConfig : "";
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome ? savedHome : "";
    // An empty or relative XDG_CONFIG_HOME counts as not set, and the path is then built from
    // HOME. With neither variable there is no place for the file, and the answer is an empty
    // string.
    const struct {
        const char* configHome; // null: unset
        const char* home;
        const char* file;
    } cases[] = {
        {"/config/home", "/home/player", "/config/home/lidorra/settings.ini"},
        {nullptr, "/home/player", "/home/player/.config/lidorra/settings.ini"},
        {"", "/home/player", "/home/player/.config/lidorra/settings.ini"},
        {"relative/config", "/home/player", "/home/player/.config/lidorra/settings.ini"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // The last argument 1 makes setenv() replace a value that is already there.
        c.configHome ? setenv("XDG_CONFIG_HOME", c.configHome, 1) : unsetenv("XDG_CONFIG_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(Settings::defaultFile(), c.file) << (c.configHome ? c.configHome : "(unset)");
    }
    // The environment belongs to the whole process, so it is put back for the tests that run
    // later. A variable that was unset is unset again and not made empty.
    savedConfig ? setenv("XDG_CONFIG_HOME", config.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

TEST(KeyBindingsTest, AKeyTakenOrKeptForACommandIsRefusedWithAReason) {
    KeyBindings keys;
    // All rows act on the same bindings. Run moves to W first, which is why jump is refused W in
    // the second row and why Up is free for start in the last one.
    const struct {
        KeyBindings::Action action;
        int key;
        const char* refusal; // empty: bound
    } cases[] = {
        {KeyBindings::Run, GLFW_KEY_W, ""},
        {KeyBindings::Jump, GLFW_KEY_W, "W is taken by run"},
        {KeyBindings::Run, GLFW_KEY_W, ""}, // its own key again
        {KeyBindings::Pause, GLFW_KEY_LEFT, "Left is taken by turn left"},
        {KeyBindings::Pause, GLFW_KEY_ESCAPE, "That key cannot be used"},
        {KeyBindings::Pause, GLFW_KEY_O, "O is kept for its own command"},
        {KeyBindings::Start, GLFW_KEY_F2, "That key cannot be used"},
        {KeyBindings::Start, GLFW_KEY_M, "M is kept for its own command"},
        {KeyBindings::Start, GLFW_KEY_UP, ""}, // free since run moved to W
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keys.bind(c.action, c.key), c.refusal) << KeyBindings::keyName(c.key);
    }
    // The refused rows must have changed nothing: run still has W after jump asked for it.
    EXPECT_EQ(keys.key(KeyBindings::Run), GLFW_KEY_W);
    EXPECT_EQ(keys.key(KeyBindings::Start), GLFW_KEY_UP);
    EXPECT_EQ(keys.actionOf(GLFW_KEY_UP), KeyBindings::Start);
    // S was the default of start, and nothing holds it once start has moved to Up.
    EXPECT_FALSE(keys.actionOf(GLFW_KEY_S));
    keys.reset();
    EXPECT_EQ(keys, KeyBindings());
    EXPECT_EQ(keys.key(KeyBindings::Start), GLFW_KEY_S);

    // Every key with a name reads back from its name, in any case.
    for (int key = GLFW_KEY_SPACE; key <= GLFW_KEY_LAST; ++key) {
        // GLFW's key codes have gaps, and some keys have no name here; both give an empty string
        // and are skipped.
        const std::string name = KeyBindings::keyName(key);
        if (name.empty()) {
            continue;
        }
        // Two keys sharing a name would fail here, because a name can lead back to only one code.
        EXPECT_EQ(KeyBindings::keyCode(name), key) << name;
        std::string lower = name;
        for (char& c : lower) {
            // tolower() is undefined for negative values, which a plain char can have, hence the
            // cast to unsigned char first.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(KeyBindings::keyCode(lower), key) << lower;
    }
}

TEST(SettingsTextTest, SavingKeepsThePlayersCommentsAndUnknownEntries) {
    Settings settings;
    settings.mouseSpeed = 250;
    settings.soundOn = false;
    // The entries as the game writes them, but for those a case names itself.
    const auto entriesBut = [&](std::vector<std::string> left) {
        // Builds the expected tail of a saved file from text() itself, so the order and the values
        // of the entries need not be repeated in the table.
        std::istringstream own(settings.text());
        std::string line;
        std::string kept;
        while (std::getline(own, line)) {
            // The name ends at the first space, as the game writes "name = value". Lines of the
            // comment header are left out by the check on '#'.
            const std::string name = line.substr(0, line.find(' '));
            if (line[0] != '#' && std::find(left.begin(), left.end(), name) == left.end()) {
                kept += line + "\n";
            }
        }
        return kept;
    };
    // With its line break this text is 99 bytes below the limit. It could be read by itself, but
    // not with all entries added, so the result is the plain text() without the old comments.
    const std::string comments(Settings::kLargestFile - 100, '#');
    const struct {
        const char* name;
        // In the second row "  mouse_speed=150" is replaced in its place and in the game's own
        // spelling, while lines the game does not know stay as they are. The last line has no line
        // break; one has to be added, or the first new entry would run on into "# last words".
        std::string previous;
        std::string saved;
    } cases[] = {
        {"no file", "", settings.text()},
        {"comments, unknown entries and lines that are no entry",
         "# my own note\n  mouse_speed=150\nfuture_option = 7\nnot an entry\n\n# last words",
         "# my own note\nmouse_speed = 250\nfuture_option = 7\nnot an entry\n\n# last words\n" +
             entriesBut({"mouse_speed"})},
        {"an entry given twice", "sound = on\n# between\nsound = yes\n",
         "sound = off\n# between\nsound = off\n" + entriesBut({"sound"})},
        {"too large to read back with the entries added", comments + "\n", settings.text()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string saved = settings.textOver(c.previous);
        EXPECT_EQ(saved, c.saved);
        // The list of problems is not checked, because kept lines such as "not an entry" are still
        // named when the text is read again.
        const Settings::Parsed read = Settings::parse(saved);
        EXPECT_EQ(read.settings, settings);
    }
}

TEST_F(SettingsTest, ASavedFileKeepsWhatThePlayerWroteInIt) {
    // The entry my_note is unknown to the game, and key_run is written exactly as the game would
    // write it, so all three lines can be compared unchanged after saving.
    folder.write("lidorra/settings.ini", "# keys for my left hand\nkey_run = W\nmy_note = 1\n");
    Settings settings = Settings::load(file());
    EXPECT_EQ(settings.keys.key(KeyBindings::Run), GLFW_KEY_W);
    settings.textSize = 150;
    ASSERT_TRUE(settings.save(file()));
    const std::string saved = support::contentsOf(file());
    // Entries missing from the file may follow, but only after the player's own lines.
    EXPECT_EQ(saved.rfind("# keys for my left hand\nkey_run = W\nmy_note = 1\n", 0), 0u) << saved;
    EXPECT_EQ(Settings::load(file()), settings);
}

TEST_F(SettingsTest, TwoGamesSavingInTurnKeepEachOthersChanges) {
    folder.write("lidorra/settings.ini", "# mine\ntext_size = 150\n");
    // Both games read the file at their start; each changes one entry on its screen.
    const Settings startA = Settings::load(file());
    // Two separate copies of the same start, one for each game, as neither learns of the other's
    // later changes.
    const Settings startB = Settings::load(file());
    Settings gameA = startA;
    gameA.mouseSpeed = 300;
    // The second argument is what the game started from, and only entries that differ from it are
    // to be written. B still has the speed 100 in memory, equal to its start, so its save leaves
    // A's 300 in the file.
    ASSERT_TRUE(gameA.save(file(), &startA));
    Settings gameB = startB;
    gameB.invertMouse = true;
    ASSERT_TRUE(gameB.save(file(), &startB));
    // Game A changes its keys later: they go together, and B's change stays.
    const Settings keptA = gameA;
    ASSERT_EQ(gameA.keys.bind(KeyBindings::Run, GLFW_KEY_W), "");
    ASSERT_TRUE(gameA.save(file(), &keptA));

    const Settings read = Settings::load(file());
    EXPECT_EQ(read.mouseSpeed, 300);
    EXPECT_TRUE(read.invertMouse);
    EXPECT_EQ(read.textSize, 150);
    EXPECT_EQ(read.keys.key(KeyBindings::Run), GLFW_KEY_W);
    const std::string saved = support::contentsOf(file());
    EXPECT_EQ(saved.rfind("# mine\ntext_size = 150\n", 0), 0u) << saved;
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsKeptAsideWholeAtTheFirstSave) {
    const std::filesystem::path settingsFile = file();
    const std::filesystem::path lidorra = settingsFile.parent_path();
    // One byte more than the limit would do; here the run of 'x' alone fills it, and the note
    // comes on top.
    const std::string oversized =
        "# the player's own notes\n" + std::string(Settings::kLargestFile, 'x') + "\n";
    const struct {
        const char* name;
        std::function<void()> make;
        // Tells a file that could not be read from one that was read but has no room for the
        // entries.
        std::string words; // in the line
    } cases[] = {
        {"too large", [&] { folder.write("lidorra/settings.ini", oversized); },
         "could not be read"},
        {"a folder",
         [&] {
             std::filesystem::create_directories(settingsFile);
             folder.write("lidorra/settings.ini/inside", "kept\n");
         },
         "could not be read"},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(settingsFile.c_str(), 0600), 0); },
         "could not be read"},
        {"readable, but too large with the entries added",
         [&] {
             // With the line break this is 9 bytes below the limit: it loads as a comment without
             // a complaint, and only saving finds that the entries do not fit.
             folder.write("lidorra/settings.ini",
                          std::string(Settings::kLargestFile - 10, '#') + "\n");
         },
         "is too large to add to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the row before left, its file kept aside included, so that the count of one
        // below holds for every row.
        std::filesystem::remove_all(lidorra);
        std::filesystem::create_directories(lidorra);
        c.make();
        // Noted before saving, because afterwards the path belongs to the new file.
        const auto before = std::filesystem::status(settingsFile).type();
        // Only a regular file is read: a named pipe without a writer would block, and a folder has
        // no contents of its own.
        const std::string bytes = std::filesystem::is_regular_file(settingsFile)
                                      ? support::contentsOf(settingsFile)
                                      : std::string();
        // The capture covers loading and saving together. Loading may print its own line first, so
        // the line about the kept file is searched for and not compared with the whole output.
        testing::internal::CaptureStderr();
        const Settings start = Settings::load(file());
        Settings changed = start;
        changed.mouseSpeed = 200;
        ASSERT_TRUE(changed.save(file(), &start));
        const std::string said = testing::internal::GetCapturedStderr();

        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(lidorra)) {
            // What follows this prefix is not fixed, so the entry is found by the beginning of its
            // name and its full path is taken for the message.
            if (entry.path().filename().string().rfind("settings.ini.unread-", 0) == 0) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u);
        // A pipe must still be a pipe and a folder still a folder, which copying contents into a
        // new file would not give.
        EXPECT_EQ(std::filesystem::status(aside[0]).type(), before);
        if (before == std::filesystem::file_type::regular) {
            EXPECT_EQ(support::contentsOf(aside[0]), bytes) << "not kept byte for byte";
        }
        if (before == std::filesystem::file_type::directory) {
            EXPECT_EQ(support::contentsOf(aside[0] / "inside"), "kept\n");
        }
        const std::string line = "Settings file " + file() + " " + c.words + "; it is kept as " +
                                 aside[0].string() + " and a new one is written\n";
        EXPECT_NE(said.find(line), std::string::npos) << said;
        // The path now holds a readable file with the changed speed, so the next start works
        // normally.
        EXPECT_EQ(Settings::load(file()).mouseSpeed, 200);
    }
}
