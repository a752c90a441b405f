// Text from outside the game (file names, seeds, entries of the player's files, environment
// variables, options) reaches the terminal only escaped and cut short: no line the game prints
// holds a control character (of either row, U+0000 to U+001F and U+0080 to U+009F) or a byte
// that is no UTF-8, whatever the player's names and files hold.

#include "ChildProcess.h"
#include "ReportLines.h"
#include "TempDir.h"

#include "app/ReplayOptions.h"
#include "platform/ShownText.h"
#include "replay/BestRun.h"
#include "replay/BestTime.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"
#include "settings/Settings.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

// Names a player or an attacker may give: a terminal command, a line break, other control
// characters, a long run of them.
const std::vector<std::string>& hostileNames() {
    static const std::vector<std::string> names = {
        "\x1b[2J\x1b[H",
        "two\nlines",
        "bell\a\bback\rreturn\x7f",
        "tab\there \"quoted\" back\\slash",
        std::string(3000, '\x1b'),
        // The second row of control characters in UTF-8: CSI, then OSC ... ST (a window title).
        std::string("\xc2\x9b") + "2J" + "\xc2\x9d" + "0;title\xc2\x9c",
        // Bytes that are no UTF-8: a lone CSI byte, a cut sequence, an overlong slash.
        std::string("\x9b") + "31m" + "\xe2\x82 \xc0\xaf\xff",
    };
    return names;
}

// What is wrong with `text` as lines on a terminal: a control character other than the line
// end, or more than `lines` lines. Empty when nothing is.
std::string unprintable(const std::string& text, std::size_t lines, std::size_t longest) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7f) {
            return "a control character 0x" + std::to_string(byte) + " in: " + text;
        }
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            return "a control character U+00" + std::to_string(next) + " in: " + text;
        }
        // A byte of the second row that no lead byte of a wider character comes before.
        if (byte >= 0x80 && byte <= 0x9f &&
            (i == 0 || static_cast<unsigned char>(text[i - 1]) < 0x80)) {
            return "a raw byte 0x" + std::to_string(byte) + " in: " + text;
        }
    }
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) != lines) {
        return "not " + std::to_string(lines) + " line(s): " + text;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end - start > longest) {
            return "a line of " + std::to_string(end - start) + " characters: " + text;
        }
        start = end + 1;
    }
    return "";
}

// A line may show a whole path of a few folders and a file name, and its own words.
constexpr std::size_t kLongestLine = 600;

} // namespace

TEST(ShownTextTest, ControlCharactersAreEscapedAndLongTextIsCut) {
    const struct {
        std::string text;
        std::size_t longest;
        std::string shown;
    } cases[] = {
        {"plain name.replay", 40, "plain name.replay"},
        {"\x1b[2J", 40, "\\x1b[2J"},
        {"a\nb\tc\rd", 40, "a\\nb\\tc\\x0dd"},
        {"\"quoted\" and \\", 40, "\\\"quoted\\\" and \\\\"},
        {"del\x7f", 40, "del\\x7f"},
        {"caf\xc3\xa9", 40, "caf\xc3\xa9"}, // UTF-8 stays as it is
        {"abcdefgh", 5, "abcde..."},
        {"abcde", 5, "abcde"},
        {"\x1b\x1b", 5, "\\x1b..."}, // escapes count as shown, never cut in two
        // The second row of control characters, and bytes that are no UTF-8.
        {"\xc2\x9b"
         "2J",
         40, "\\u009b2J"},
        {"\xc2\x9d"
         "0;t\xc2\x9c",
         40, "\\u009d0;t\\u009c"},
        {"\xc2\x80\xc2\xa0", 40, "\\u0080\xc2\xa0"}, // U+00A0 is no control character
        {"\x9b"
         "31m",
         40, "\\x9b31m"},
        {"\xe2\x82\xac \xe2\x82", 40, "\xe2\x82\xac \\xe2\\x82"}, // a euro, then one cut short
        {"\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80", 80,
         "\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80"}, // overlong, surrogate, too high
        {"ab\xc3\xa9", 3, "ab..."},                        // a character is never cut in two
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(platform::shownText(c.text, c.longest), c.shown);
    }
}

TEST(ShownTextTest, NoLineAboutAFileOfThePlayersHoldsAControlCharacter) {
    TempDir folder;
    std::mt19937 random(20261216u);
    std::string noise(4000, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random() & 0xff);
    }
    for (const std::string& hostile : hostileNames()) {
        // A file name holds any byte but the slash; a long one is cut to what a name may be.
        std::string name = hostile.substr(0, 200);
        std::replace(name.begin(), name.end(), '/', '_');
        SCOPED_TRACE(platform::shownText(name, 40));
        const std::string path = (folder.path / name).string();
        const std::string entryName = hostile + " = 1\n" + hostile.substr(0, 9) + "\n";
        const struct {
            const char* what;
            std::string contents; // written to `path` first
            std::function<void()> read;
            std::size_t lines;
        } cases[] = {
            {"settings with hostile entries", "# ok\n" + entryName, [&] { Settings::load(path); },
             1},
            {"settings of random bytes", noise, [&] { Settings::load(path); }, 1},
            {"a damaged best time", hostile, [&] { BestTime{path}; }, 1},
            {"a damaged best run", hostile, [&] { BestRun(path, true); }, 1},
            {"a best run with a hostile seed",
             "LIDORRA-REPLAY\nformat 1\ngame 1\nseed " + hostile.substr(0, 40) +
                 "\ntickrate 60\nend 0 0000000000000000\n",
             [&] { BestRun(path, true); }, 1},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            folder.write(name, c.contents);
            ReportLines lines;
            c.read();
            EXPECT_EQ(unprintable(lines.out() + lines.error(), c.lines, kLongestLine), "");
        }
        // Faults handed back as a line for the caller to print.
        std::string fault;
        ReplayFile::load((folder.path / "missing" / name).string(), fault);
        EXPECT_EQ(unprintable(fault + "\n", 1, kLongestLine), "");
        ReplayRecorder::open((folder.path / "missing" / name).string(), fault);
        EXPECT_EQ(unprintable(fault + "\n", 1, kLongestLine), "");
        const std::string option = "--" + hostile;
        const char* argv[] = {"lidorra", option.c_str()};
        EXPECT_EQ(unprintable(ReplayOptions::parse(2, argv).fault + "\n", 1, kLongestLine), "");
    }
}

TEST(ShownTextTest, NoLineOfTheGameHoldsAControlCharacterWhateverItIsGiven) {
    // The real game, stopped before its window opens (with no display it would stop there
    // anyway), given hostile names on its command line and in its environment.
    TempDir folder;
    const std::string& clear = hostileNames()[0];
    const std::string& twoLines = hostileNames()[1];
    const std::string& secondRow = hostileNames()[5];
    const std::string& notUtf8 = hostileNames()[6];
    folder.write("seed.replay", "LIDORRA-REPLAY\nformat 1\ngame 1\nseed " + clear +
                                    "\ntickrate 60\nend 0 0000000000000000\n");
    folder.write(twoLines + ".replay", "LIDORRA-REPLAY\nformat 1\ngame 1\nseed 1\ntickrate 50\n"
                                       "end 0 0000000000000000\n");
    const std::string hostileFolder = (folder.path / clear).string();
    folder.write(clear + "/lidorra/settings.ini", "\x1b[31m = red\n");
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::pair<std::string, std::string>> environment;
        std::size_t lines;
    } cases[] = {
        {{"--replay", (folder.path / (clear + twoLines)).string()}, {}, 1},
        {{"--replay", (folder.path / "seed.replay").string()}, {}, 1},
        {{"--replay", (folder.path / (twoLines + ".replay")).string()}, {}, 1},
        {{"--record", (folder.path / "missing" / (clear + twoLines)).string()}, {}, 1},
        {{"--" + twoLines}, {}, 1},
        {{"--record", "--" + clear}, {}, 1},
        {{"--replay", (folder.path / (secondRow + notUtf8)).string()}, {}, 1},
        {{"--" + secondRow + notUtf8}, {}, 1},
        // The settings are read before the window; the display's name is shown when it fails.
        {{}, {{"XDG_CONFIG_HOME", hostileFolder}, {"DISPLAY", clear + twoLines}}, 3},
        {{}, {{"LIDORRA_SEED", clear + twoLines}, {"DISPLAY", ""}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::shownText(c.arguments.empty() ? "" : c.arguments.back(), 60));
        std::map<std::string, std::string> variables = {{"DISPLAY", ""},
                                                        {"XDG_DATA_HOME", folder.path.string()},
                                                        {"XDG_CONFIG_HOME", folder.path.string()}};
        for (const auto& [name, value] : c.environment) {
            variables[name] = value;
        }
        const std::vector<std::pair<std::string, std::string>> environment(variables.begin(),
                                                                           variables.end());
        ChildProcess game(LIDORRA_BINARY, c.arguments, LIDORRA_DATA_DIR, environment);
        EXPECT_EQ(game.wait(60.0), 1);
        EXPECT_EQ(unprintable(game.output + game.errors, c.lines, kLongestLine), "");
    }
}
