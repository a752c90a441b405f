// The ghost of the best run: a win that beats the best time keeps its replay beside it, the
// next games play it again as a see-through cat that moves exactly as the winner did, and a
// missing or damaged file means no ghost and one line.

#include "ReplayFixture.h"
#include "ReportLines.h"
#include "TempDir.h"
#include "TestSeeds.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "game/StateHash.h"
#include "input/Globals.h"
#include "input/KeyCommands.h"
#include "input/ReplaySteps.h"
#include "render/Model.h"
#include "replay/BestRun.h"
#include "replay/BestTime.h"
#include "view/StatusMessage.h"
#include "world/GamePath.h"
#include "world/Ghost.h"
#include "world/Hero.h"
#include "world/HeroPose.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using orvel::loop::LoopHelper;

namespace {

const std::string kWin = std::string(LIDORRA_TEST_REPLAYS) + "/win.replay";

// The user's data folder points into a folder of the test's own while it lives.
class DataHome {
  public:
    DataHome() {
        const char* before = std::getenv("XDG_DATA_HOME");
        saved = before != nullptr ? before : "";
        setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
    }
    ~DataHome() { setenv("XDG_DATA_HOME", saved.c_str(), 1); }
    std::filesystem::path bestRun() const { return folder.path / "lidorra" / BestRun::kFileName; }
    std::filesystem::path bestTime() const { return folder.path / "lidorra" / "best-time"; }

    TempDir folder;

  private:
    std::string saved;
};

class GhostTest : public ReplayFixture {
  protected:
    // Plays the committed win in a fresh game, a tick at a time; `each` runs after every tick.
    void playWin(const std::function<void()>& each = [] {}) {
        std::string fault;
        const std::optional<ReplayFile> file = ReplayFile::load(kWin, fault);
        ASSERT_TRUE(file) << fault;
        freshGame(file->seed);
        orvel::loop::ReplaySteps steps(input.get(), loop.get(), &*file, kWin, nullptr);
        while (!steps.finished()) {
            steps.tick();
            each();
        }
        EXPECT_EQ(steps.divergence(), "");
        ASSERT_TRUE(loop->gameState->isWon());
    }
};

} // namespace

TEST_F(GhostTest, AWinThatBeatsTheBestTimeKeepsItsRunAndASlowerOneDoesNot) {
    const struct {
        const char* name;
        const char* bestTimeBefore; // nullptr: none kept
        bool kept;
    } cases[] = {
        {"the first win", nullptr, true},
        {"a better win", "1.000\n", true},
        {"a slower win", "89.000\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DataHome home;
        if (c.bestTimeBefore != nullptr) {
            home.folder.write("lidorra/best-time", c.bestTimeBefore);
        }
        playWin();
        ASSERT_EQ(std::filesystem::exists(home.bestRun()), c.kept);
        if (!c.kept) {
            EXPECT_FALSE(loop->results->ghost->run()) << "no run in memory either";
            continue;
        }
        // The file is the game from its start key to the win, pauses left out: played from
        // the start screen it is the same game, to the same end.
        std::string fault;
        const std::optional<ReplayFile> kept = ReplayFile::load(home.bestRun().string(), fault);
        ASSERT_TRUE(kept) << fault;
        EXPECT_EQ(kept->seed, kOpenRunSeed);
        EXPECT_EQ(kept->runs.front().input.commands,
                  std::vector<InputRecord::Command>{InputRecord::Command::Start});
        EXPECT_EQ(kept->end.hash, StateHash::of(*loop->gameState, *loop->world));
        const Played again = replay(home.bestRun().string(), 1.0 / 60.0);
        EXPECT_EQ(again.divergence, "");
        EXPECT_EQ(again.ticks, kept->end.tick);
        EXPECT_TRUE(loop->gameState->isWon());
        // Nothing but the two kept files is left in the folder.
        int files = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(home.bestRun().parent_path())) {
            ++files;
            EXPECT_TRUE(entry.path() == home.bestRun() || entry.path() == home.bestTime())
                << entry.path();
        }
        EXPECT_EQ(files, 2);
    }
}

TEST_F(GhostTest, TheGhostTakesTheBestRunsPoseTickByTick) {
    const DataHome home;
    playWin(); // keeps the run
    ASSERT_TRUE(std::filesystem::exists(home.bestRun()));

    // The next run of the game reads it and plays the same win again: the ghost, driven by
    // the kept inputs alone, stands exactly where the winner stood, tick by tick.
    int compared = 0;
    bool ready = false;
    playWin([&] {
        if (!loop->started) {
            return;
        }
        ready = ready || loop->ghostReady();
        ASSERT_TRUE(loop->ghostReady());
        ASSERT_TRUE(HeroPose::of(loop->results->ghost->cat) == HeroPose::of(*loop->world->hero))
            << "at the ghost's tick " << loop->results->ghost->ticks();
        ++compared;
    });
    EXPECT_TRUE(ready);
    EXPECT_GT(compared, 600);
    // The player's game is its own: the ghost ate nothing and is in no list.
    EXPECT_EQ(std::count(loop->world->savedObjects.begin(), loop->world->savedObjects.end(),
                         static_cast<orvel::scene::SceneObject*>(loop->results->ghost->cat.body)),
              0);
}

TEST_F(GhostTest, ARacedRunIsTheGhostFromTheFirstGameAndStaysItsRunAfterABetterWin) {
    const DataHome home;
    std::string fault;
    const std::optional<ReplayFile> raced = ReplayFile::load(kWin, fault);
    ASSERT_TRUE(raced) << fault;
    freshGame(raced->seed);
    loop->raceAgainst(raced->fromFirstStart());
    EXPECT_TRUE(loop->results->ghostShown);
    EXPECT_TRUE(loop->ghostReady());
    // The player plays the same game as the raced run: its ghost stands where the cat does,
    // tick by tick.
    orvel::loop::ReplaySteps steps(input.get(), loop.get(), &*raced, kWin, nullptr);
    int compared = 0;
    while (!steps.finished()) {
        steps.tick();
        if (loop->started && !loop->gameState->isOver()) {
            ASSERT_TRUE(HeroPose::of(loop->results->ghost->cat) == HeroPose::of(*loop->world->hero))
                << "at the ghost's tick " << loop->results->ghost->ticks();
            ++compared;
        }
    }
    EXPECT_GT(compared, 600);
    ASSERT_TRUE(loop->gameState->isWon());
    // The win is the player's best, kept as ever; the ghost still runs the raced run.
    EXPECT_TRUE(std::filesystem::exists(home.bestRun()));
    ASSERT_TRUE(loop->results->ghost->run());
    EXPECT_EQ(loop->results->ghost->run()->text(), raced->fromFirstStart().text());
    // The raced run begins with the start key, as a best run does: the ghost sets off with the
    // player.
    EXPECT_EQ(loop->results->ghost->run()->runs.front().input.commands,
              std::vector<InputRecord::Command>{InputRecord::Command::Start});
}

TEST_F(GhostTest, GShowsTheGhostOnlyWhereTheBestRunWasPlayed) {
    const DataHome home;
    const struct {
        const char* name;
        bool run;                          // a best run is kept
        unsigned int seed;                 // the layout of this run
        std::vector<std::string> messages; // after G, G
    } cases[] = {
        {"no best run",
         false,
         kOpenRunSeed,
         {"No best run yet: win a game for a ghost", "No best run yet: win a game for a ghost"}},
        {"another layout",
         true,
         kOpenRunSeed + 1,
         {"No ghost: the best run was on another layout",
          "No ghost: the best run was on another layout"}},
        {"its layout", true, kOpenRunSeed, {"Ghost shown", "Ghost hidden"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.run && !std::filesystem::exists(home.bestRun())) {
            playWin();
        }
        freshGame(c.seed);
        orvel::loop::startGame();
        bool shown = false;
        for (const std::string& message : c.messages) {
            orvel::loop::onKey(context->window, GLFW_KEY_G, 0, GLFW_PRESS, 0);
            EXPECT_EQ(loop->statusMessage->message, message);
            shown = message == "Ghost shown";
            EXPECT_EQ(loop->results->ghostShown, shown);
        }
        EXPECT_EQ(loop->ghostReady(), c.run && c.seed == kOpenRunSeed);
    }
}

TEST(BestRunFileTest, AMissingOrDamagedFileMeansNoGhostAndOneLine) {
    TempDir folder;
    const std::string file = (folder.path / "lidorra" / BestRun::kFileName).string();
    const std::string damaged = "Best run file " + file + " is damaged (";
    const std::string tail = "); no ghost until the next best time\n";
    const std::string good = "LIDORRA-REPLAY\nformat 1\ngame 1.0.0\nseed 267\ntickrate 60\n"
                             "i 1 - k 83\ni 59 u\nh 60 0123456789abcdef\ni 2 ul\n"
                             "end 62 0123456789abcdef\n";
    const struct {
        const char* name;
        std::function<void()> make; // nothing: no file
        bool bestTimeKept;
        std::string line; // empty: nothing said
        bool run;
    } cases[] = {
        {"no file, no best time", nullptr, false, "", false},
        {"no file beside a best time", nullptr, true,
         "Best run file " + file + " is missing; no ghost until the next best time\n", false},
        {"a good file", [&] { folder.write("lidorra/best-run.replay", good); }, true, "", true},
        {"empty", [&] { folder.write("lidorra/best-run.replay", ""); }, true,
         damaged + "is empty" + tail, false},
        {"cut short", [&] { folder.write("lidorra/best-run.replay", good.substr(0, 60)); }, true,
         damaged + "is truncated at line 6" + tail, false},
        {"garbage",
         [&] {
             folder.write("lidorra/best-run.replay", "\x7f"
                                                     "ELF\x02\x01");
         },
         true, damaged + "is not a replay (it does not begin with LIDORRA-REPLAY)" + tail, false},
        {"no tick",
         [&] {
             folder.write("lidorra/best-run.replay",
                          good.substr(0, good.find("i 1")) + "end 0 0123456789abcdef\n");
         },
         true, damaged + "holds no tick" + tail, false},
        {"too large",
         [&] {
             folder.write("lidorra/best-run.replay", good);
             std::filesystem::resize_file(file, BestRun::kLargestFile + 1);
         },
         true, damaged + "is too large" + tail, false},
        {"a folder", [&] { std::filesystem::create_directories(file); }, true,
         "Best run file " + file + " cannot be read; no ghost until the next best time\n", false},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, true,
         "Best run file " + file + " cannot be read; no ghost until the next best time\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path / "lidorra");
        std::filesystem::create_directories(folder.path / "lidorra");
        if (c.make) {
            c.make();
        }
        const ReportLines lines;
        const BestRun run(file, c.bestTimeKept);
        EXPECT_EQ(lines.error(), c.line);
        EXPECT_EQ(lines.out(), "");
        EXPECT_EQ(run.run().has_value(), c.run);
    }
}

TEST(BestRunFileTest, ARunOfAnotherVersionOrTickRateIsNoGhost) {
    TempDir folder;
    const std::string file = (folder.path / BestRun::kFileName).string();
    const auto runOf = [](const std::string& version, int rate) {
        return "LIDORRA-REPLAY\nformat 1\ngame " + version + "\nseed 267\ntickrate " +
               std::to_string(rate) + "\ni 60 u\nh 60 0123456789abcdef\nend 60 0123456789abcdef\n";
    };
    const std::string refused = "; this is 1.0.0 at 60: no ghost until the next best time\n";
    const struct {
        std::string contents;
        std::string line; // empty: kept, nothing said
    } cases[] = {
        {runOf("1.0.0", 60), ""},
        {runOf("1.0.1", 60),
         "Best run file " + file + " was played on version 1.0.1 at 60 ticks a second" + refused},
        {runOf("1.0.0", 30),
         "Best run file " + file + " was played on version 1.0.0 at 30 ticks a second" + refused},
        {runOf("\x1b[2J", 120), "Best run file " + file +
                                    " was played on version \\x1b[2J at 120 ticks a second" +
                                    refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        folder.write(BestRun::kFileName, c.contents);
        const ReportLines lines;
        BestRun run(file, true);
        ASSERT_TRUE(run.run().has_value());
        run.refuseUnlike("1.0.0", 60);
        EXPECT_EQ(lines.error(), c.line);
        EXPECT_EQ(run.run().has_value(), c.line.empty());
    }
}
