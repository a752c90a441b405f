#include "replay/BestTime.h"

#include "FileContents.h"
#include "ReportLines.h"
#include "TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class BestTimeTest : public ::testing::Test {
  protected:
    std::string file() const { return (folder.path / "lidorra" / "best-time").string(); }

    TempDir folder;
};

} // namespace

TEST_F(BestTimeTest, TheFirstWinIsKeptABetterOneReplacesItAWorseOneDoesNot) {
    {
        BestTime none(file());
        EXPECT_FALSE(none.best());
    }
    const struct {
        double win;
        double kept;
    } wins[] = {{41.25, 41.25}, {57.5, 57.5}, {12.0, 57.5}, {57.5, 57.5}, {63.125, 63.125}};
    for (const auto& w : wins) {
        BestTime best(file()); // a new run of the game each time
        best.recordWin(w.win);
        EXPECT_EQ(best.best(), w.kept) << w.win;
        EXPECT_EQ(BestTime(file()).best(), w.kept) << "read back after a win of " << w.win;
    }
    // Nothing but the kept file is left in the folder.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path / "lidorra")) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "best-time");
    }
    EXPECT_EQ(files, 1);
}

TEST_F(BestTimeTest, ADamagedOrUnreadableFileCountsAsNoneAndIsReplacedAtTheNextWin) {
    const struct {
        const char* contents;
        bool kept; // read as a best time
    } cases[] = {
        {"57.500\n", true},      {"57", true},     {"", false},      {"abc\n", false},
        {"57.5 seconds", false}, {"-3\n", false},  {"nan\n", false}, {"inf\n", false},
        {"1e300\n", false},      {"\n57\n", true},
    };
    for (const auto& c : cases) {
        folder.write("lidorra/best-time", c.contents);
        const ReportLines lines;
        BestTime best(file());
        const std::string said = lines.error();
        EXPECT_EQ(best.best().has_value(), c.kept) << '"' << c.contents << '"';
        EXPECT_EQ(said,
                  c.kept ? ""
                         : "Best time file " + file() + " is damaged; the next win replaces it\n")
            << '"' << c.contents << '"';
        if (!c.kept) {
            best.recordWin(5.0);
            EXPECT_EQ(BestTime(file()).best(), 5.0) << '"' << c.contents << '"';
        }
    }

    // Something that is no regular file where the file should be cannot be read: a folder,
    // and a named pipe, which must not hold the game at start.
    const std::string cannotBeRead =
        "Best time file " + file() + " cannot be read; the next win replaces it\n";
    const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
        {"folder", [&] { std::filesystem::create_directories(file()); }},
        {"named pipe", [&] { ASSERT_EQ(mkfifo(file().c_str(), 0600), 0); }},
    };
    for (const auto& [kind, make] : kinds) {
        std::filesystem::remove(file());
        make();
        const ReportLines lines;
        BestTime unreadable(file());
        EXPECT_EQ(lines.error(), cannotBeRead) << kind;
        EXPECT_FALSE(unreadable.best()) << kind;
    }

    // A huge file is damage, and is not read whole: a gigabyte that takes no disk space.
    std::filesystem::remove(file());
    folder.write("lidorra/best-time", "57.5\n");
    std::filesystem::resize_file(file(), 1ull << 30);
    const ReportLines lines;
    BestTime huge(file());
    EXPECT_EQ(lines.error(),
              "Best time file " + file() + " is damaged; the next win replaces it\n");
    EXPECT_FALSE(huge.best());
    huge.recordWin(6.0);
    EXPECT_EQ(BestTime(file()).best(), 6.0);
}

TEST_F(BestTimeTest, ALinkPlantedBesideTheFileNeverRedirectsTheWrite) {
    // Links where a temporary file might be made, the old fixed name among them, pointing at
    // a file of the player's: a win must leave that file alone.
    BestTime(file()).recordWin(20.0);
    folder.write("victim", "precious\n");
    const std::filesystem::path victim = folder.path / "victim";
    for (const std::string& name :
         {"best-time.new-" + std::to_string(getpid()), std::string("best-time.new-XXXXXX"),
          std::string("best-time.new")}) {
        std::filesystem::create_symlink(victim, folder.path / "lidorra" / name);
    }
    BestTime(file()).recordWin(30.0);
    EXPECT_EQ(BestTime(file()).best(), 30.0);
    EXPECT_EQ(support::contentsOf(victim), "precious\n");
}

TEST_F(BestTimeTest, AFolderThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    // A plain file where the data folder should be: nothing can be created below it (this
    // also holds for root, unlike a folder without write permission).
    folder.write("lidorra", "not a folder");
    BestTime best(file());
    const ReportLines lines;
    best.recordWin(30.0);
    best.recordWin(45.0);
    const std::string said = lines.error();
    EXPECT_EQ(
        said.rfind("Best time cannot be kept in " + (folder.path / "lidorra").string() + ": ", 0),
        0u)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(best.best(), 45.0) << "the run keeps its best time in memory";
}

TEST_F(BestTimeTest, AWriteCutOffBeforeItsRenameLeavesTheKeptFileWhole) {
    BestTime(file()).recordWin(40.0);
    // A game killed in the middle of a write leaves its temporary file beside the kept one,
    // never a broken kept file.
    folder.write("lidorra/best-time.new-Ab12Cd", "70.000\n");
    EXPECT_EQ(BestTime(file()).best(), 40.0);
    EXPECT_EQ(support::contentsOf(file()), "40.000\n");

    // The next win is written beside the leftover and completes.
    BestTime next(file());
    next.recordWin(50.0);
    EXPECT_EQ(BestTime(file()).best(), 50.0);
    EXPECT_EQ(support::contentsOf(folder.path / "lidorra" / "best-time.new-Ab12Cd"), "70.000\n");
}

TEST(BestTimeFileTest, LivesInTheUserDataFolder) {
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const std::string data = savedData ? savedData : "";
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome ? savedHome : "";
    const struct {
        const char* dataHome; // null: unset
        const char* home;
        const char* file;
    } cases[] = {
        {"/data/home", "/home/player", "/data/home/lidorra/best-time"},
        {nullptr, "/home/player", "/home/player/.local/share/lidorra/best-time"},
        {"", "/home/player", "/home/player/.local/share/lidorra/best-time"},
        {"relative/data", "/home/player", "/home/player/.local/share/lidorra/best-time"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        c.dataHome ? setenv("XDG_DATA_HOME", c.dataHome, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(BestTime::defaultFile(), c.file) << (c.dataHome ? c.dataHome : "(unset)");
    }
    savedData ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");

    EXPECT_EQ(BestTime::text(63.9), "Best: 01:03");
    EXPECT_EQ(BestTime::text(0.4), "Best: 00:00");
}
