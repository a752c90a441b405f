// A run as a link, without a window: every committed replay travels through its link and
// reads back as the same game, and every damaged link is refused whole with one line.

#include "FileContents.h"

#include "app/ReplaySession.h"
#include "replay/ReplayFile.h"
#include "replay/RunLink.h"
#include "replay/UrlBase64.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every replay the repository keeps: the tests' games and the start screen's demo.
std::vector<std::filesystem::path> committedReplays() {
    std::vector<std::filesystem::path> paths = {LIDORRA_DEMO_REPLAY};
    for (const auto& entry : std::filesystem::directory_iterator(LIDORRA_TEST_REPLAYS)) {
        if (entry.path().extension() == ".replay") {
            paths.push_back(entry.path());
        }
    }
    return paths;
}

std::optional<ReplayFile> readLink(const std::string& link, std::string& fault) {
    return RunLink::read(link, ReplaySession::kGameVersion, ReplaySession::kTickRate, fault);
}

std::string winText() {
    return support::contentsOf(std::string(LIDORRA_TEST_REPLAYS) + "/win.replay");
}

} // namespace

TEST(UrlBase64Test, EncodesEveryLengthAndReadsItBackStrictly) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg"},
        {std::string("\xfb\xff\xbf", 3), "-_-_"}, // the two digits a web address keeps as is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UrlBase64::encode(c.bytes), c.text);
        EXPECT_EQ(UrlBase64::decode(c.text), std::optional<std::string>(c.bytes));
    }
    // One reading per text: a lone last digit, bits past the last byte, padding, the
    // standard alphabet's "+" and "/".
    for (const char* bad : {"Z", "Zm9vY", "Zh", "Zm9=", "Zm+v", "Zm/v", "Zm 9"}) {
        EXPECT_FALSE(UrlBase64::decode(bad)) << bad;
    }
}

TEST(RunLinkTest, EveryCommittedReplayReadsBackFromItsLinkAsTheSameGame) {
    for (const std::filesystem::path& path : committedReplays()) {
        SCOPED_TRACE(path.filename().string());
        const std::string bytes = support::contentsOf(path);
        std::string fault;
        const std::optional<ReplayFile> file = ReplayFile::parse(bytes, fault);
        ASSERT_TRUE(file) << fault;

        const std::string link = RunLink::link(RunLink::kDefaultPage, bytes);
        EXPECT_EQ(link.rfind(std::string(RunLink::kDefaultPage) + "#run=", 0), 0u);
        // Small enough for any address bar: compressed, the text is about the file's size at
        // most, and half of it for a whole game.
        EXPECT_LT(link.size(), bytes.size() + 64);
        const std::string text = link.substr(link.find('=') + 1);
        for (const std::string& given : {link, text}) {
            EXPECT_EQ(RunLink::decode(given, fault), std::optional<std::string>(bytes)) << fault;
            const std::optional<ReplayFile> read = readLink(given, fault);
            ASSERT_TRUE(read) << fault;
            EXPECT_EQ(read->text(), file->text());
            EXPECT_EQ(read->end.tick, file->end.tick);
            EXPECT_EQ(read->end.hash, file->end.hash);
            EXPECT_EQ(read->seed, file->seed);
        }
    }
}

TEST(RunLinkTest, ADamagedLinkIsRefusedWholeWithOneLine) {
    const std::string text = RunLink::encode(winText());
    std::string changed = text;
    changed[text.size() / 2] = changed[text.size() / 2] == 'A' ? 'B' : 'A';
    std::string otherVersion = winText();
    otherVersion.replace(otherVersion.find("game 1.0.0"), 10, "game 0.9.0");
    std::string otherRate = winText();
    otherRate.replace(otherRate.find("tickrate 60"), 11, "tickrate 50");
    const struct {
        const char* what;
        std::string link;
        std::string line;
    } cases[] = {
        {"empty", "http://127.0.0.1:8080/#run=", "Run link: carries no run"},
        {"one character changed", changed,
         "Run link: is damaged (a character is changed, missing or added)"},
        // Cut at a whole group of four digits: the bytes read, the run not at its end.
        {"cut short", text.substr(0, (text.size() / 4 - 3) * 4), "Run link: is cut short"},
        {"one character cut", text.substr(0, text.size() - 1),
         "Run link: is cut short or damaged at its end"},
        {"too long", UrlBase64::encode(*UrlBase64::decode(text) + "more"),
         "Run link: has characters past the end of its run"},
        {"not base64", text.substr(0, 10) + "%" + text.substr(11),
         "Run link: has a character no link holds (% at 11)"},
        {"unpacks beyond a replay's cap",
         RunLink::encode(std::string(ReplayFile::kMaxFileBytes + 1, 'i')),
         "Run link: unpacks to more than a replay may hold"},
        {"not a replay", RunLink::encode("GHOST-RUN 3\n"),
         "Run link: is not a replay (it does not begin with LIDORRA-REPLAY)"},
        {"a replay cut short", RunLink::encode(winText().substr(0, 200)),
         "Run link: is truncated at line 18"},
        {"another version's run", RunLink::encode(otherVersion),
         "Run link: is a run of version 0.9.0 of the game; this is 1.0.0, which may play it "
         "differently"},
        {"another tick rate", RunLink::encode(otherRate),
         "Run link: has 50 ticks a second; this game plays 60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string fault;
        EXPECT_FALSE(readLink(c.link, fault));
        EXPECT_EQ(fault, c.line);
    }
    EXPECT_GT(RunLink::maxTextLength(),
              UrlBase64::encodedLength(static_cast<std::size_t>(ReplayFile::kMaxFileBytes)));
    std::string fault;
    EXPECT_FALSE(readLink(std::string(RunLink::maxTextLength() + 1, 'A'), fault));
    EXPECT_EQ(fault, "Run link: is too long to carry a run");
}

TEST(RunLinkTest, ACommandLineWordIsALinkWhenItCarriesOneOrNamesNoFile) {
    const struct {
        std::string argument;
        bool link;
    } cases[] = {
        {"http://example.org/play/#run=eNo", true},
        {"#run=", true},
        {"eNqVkMEOgjAQRO", true},
        {std::string(LIDORRA_TEST_REPLAYS) + "/win.replay", false},
        {"win.replay", false}, // no file, but a "." is no digit: a file that is missing
        {"", false},
        {"/", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunLink::isLink(c.argument), c.link) << c.argument;
    }
}
