// Replays in the real game: a game recorded at one frame rate and window size plays back to
// the same state at any other, a changed game is caught at its first hash, and the lidorra
// binary replays a file or a run's link (also fast; watched, its result stays on screen until
// a key), refuses bad files, damaged links and unwritable recordings before its window opens.

#include "ChildProcess.h"
#include "FileContents.h"
#include "GameWindow.h"
#include "ReplayFixture.h"
#include "TempDir.h"
#include "TestSeeds.h"

#include "app/ReplaySession.h"
#include "app/RunWatch.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "game/StateHash.h"
#include "replay/ReplayFile.h"
#include "replay/RunLink.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

// The input of the recorded run depends on nothing but the tick's number and whether the game is
// over, so with the fixed seed the tests that use it start from the same run.
class ReplayGameTest : public ReplayFixture {
  protected:
    // Half a second on the start screen, S, then a run with turns by key and by pointer, a
    // jump and the wheel, from the start ball into the water; a second after the fall ends.
    Played recordARun(const std::string& path) {
        // The tick at which the game was first seen to be over, -1 until then. The callback keeps
        // it between calls, so it has to live outside the lambda.
        std::int64_t overAt = -1;
        return record(
            path, kOpenRunSeed,
            [&](std::int64_t tick, orvel::loop::LoopHelper& game) -> std::optional<InputRecord> {
                if (game.gameState->isOver() && overAt < 0) {
                    overAt = tick;
                }
                // The tick that finds the game over and the 60 after it are still recorded: with
                // overAt = 200 the last input is that of tick 200 + 60 = 260, and tick 261 ends
                // the recording.
                if (overAt >= 0 && tick > overAt + 60) {
                    return std::nullopt;
                }
                if (tick < 30) {
                    return InputRecord();
                }
                if (tick == 30) {
                    return press(GLFW_KEY_S);
                }
                // The conditions have different periods so that the controls overlap in changing
                // ways. The first holds from tick 41 on, the second first holds at ticks 50 to 59,
                // the third at 70 to 74 and the fourth at 90 to 101; their earlier matches fall
                // before the start.
                InputRecord input =
                    holding(tick > 40, tick % 50 < 10, tick % 70 < 5, tick % 90 < 12);
                // Goes round from -3 to 3, so it differs from one tick to the next and no two
                // neighbouring ticks after the start are equal. In the file each of them is a run
                // of its own, which the test of a changed game makes use of.
                input.pointerX = static_cast<float>(tick % 7) - 3.0f;
                input.pointerY = tick % 11 == 0 ? 2.0f : 0.0f;
                input.wheel = tick == 45 ? 1 : 0;
                return input;
            });
    }
};

} // namespace

// Records once, then plays the same file under each frame time and window size. The ticks played
// and the final hash must be those of the recording, so neither the drawing rate nor the window
// may reach into the game's state.
TEST_F(ReplayGameTest, AReplayEndsInTheSameStateAtAnyFrameRateAndWindowSize) {
    TempDir folder;
    const std::string path = (folder.path / "run.replay").string();
    const Played recorded = recordARun(path);
    ASSERT_TRUE(loop->gameState->fellIntoWater) << "the run did not end in the water";
    // More than the 30 ticks of the start screen and one hash interval of 60, so a replay meets at
    // least one hash on the way and not just the one at the end.
    ASSERT_GT(recorded.ticks, 90);

    // At 60 ticks a second a frame of 1/7 s spans about 8.6 ticks, one of 1/60 s a single tick and
    // one of 1/240 s a quarter of a tick: several ticks in a frame, one, and frames with none. The
    // last case also changes the window's shape.
    const struct {
        double frameTime;
        int width;
        int height;
    } cases[] = {
        {1.0 / 7.0, kWidth, kHeight},
        {1.0 / 60.0, kWidth, kHeight},
        {1.0 / 240.0, kWidth, kHeight},
        {1.0 / 144.0, 640, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "1/" << 1.0 / c.frameTime << " s at " << c.width << "x" << c.height);
        const Played played = replay(path, c.frameTime, c.width, c.height);
        EXPECT_EQ(played.divergence, "");
        EXPECT_EQ(played.ticks, recorded.ticks);
        EXPECT_EQ(StateHash::hex(played.hash), StateHash::hex(recorded.hash));
        EXPECT_TRUE(loop->gameState->fellIntoWater);
    }
}

// Flips the left turn in one run and leaves the hashes as they were recorded, so the file now
// tells of a game that its own input no longer plays. The replay must notice at the first hash
// after the change.
TEST_F(ReplayGameTest, AReplayOfAnotherGameStopsAtItsFirstHashThatDiffers) {
    TempDir folder;
    const std::string path = (folder.path / "run.replay").string();
    recordARun(path);
    // A turn taken otherwise just after the start: the cat is elsewhere from then on.
    std::string fault;
    const std::optional<ReplayFile> original = ReplayFile::parse(support::contentsOf(path), fault);
    ASSERT_TRUE(original) << fault;
    std::int64_t tick = 0;
    std::int64_t changedAt = -1;
    // A full copy, so the seed, the checks and the end stay those of the original; only the runs
    // are built anew below.
    ReplayFile changed = *original;
    changed.runs = RunList();
    // Taken by value, as the run is changed before it goes into the new list and the original
    // stays whole.
    for (ReplayFile::Run run : original->runs) {
        // Here tick is the number of ticks before this run. After the start the runs are one tick
        // long, so the one changed is tick 42, past the start at tick 30; changedAt keeps the
        // later runs as they were.
        if (tick >= 42 && changedAt < 0) {
            run.input.turnLeft = !run.input.turnLeft;
            changedAt = tick;
        }
        tick += run.ticks;
        changed.runs.push_back(run);
    }
    ASSERT_GE(changedAt, 0);
    folder.write("changed.replay", changed.text());
    const std::string changedPath = (folder.path / "changed.replay").string();

    const Played played = replay(changedPath, 1.0 / 60.0);
    // The hash at tick 60 covers ticks 0 to 59. A change at tick 42 gives (42 / 60 + 1) * 60 = 60;
    // one at tick 60 would first show in the hash at 120, which the same whole-number division
    // gives.
    const std::int64_t firstHash = (changedAt / 60 + 1) * 60;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", firstHash / 60.0);
    // Compared from the start only, up to the word "state": the hashes that follow it depend on
    // how the changed game went.
    EXPECT_EQ(played.divergence.rfind("Replay " + changedPath + " diverged at tick " +
                                          std::to_string(firstHash) + " (" + seconds +
                                          " s): state ",
                                      0),
              0u)
        << played.divergence;
    EXPECT_EQ(played.ticks, firstHash) << "the replay went on after it diverged";
}

TEST_F(ReplayGameTest, TheGameReplaysAFileToItsEndLineAlsoFastAndInAnotherWindow) {
    TempDir folder;
    const std::string path = (folder.path / "run.replay").string();
    const Played recorded = recordARun(path);
    const std::string endLine = "Replay ended at tick " + std::to_string(recorded.ticks) +
                                ": state " + StateHash::hex(recorded.hash) + "\n";
    const std::string link = RunLink::link(RunLink::kDefaultPage, support::contentsOf(path));
    // What follows the marker, whose "#run=" is 5 characters long: the bare text of the run, which
    // the game must accept without the page's address.
    const std::string linkText = link.substr(link.find("#run=") + 5);
    // The same run as a file, as a file with a window size and rate, as a whole link and as a
    // link's bare text, with the numbers once before and once after the option.
    const std::vector<std::vector<std::string>> commandLines = {
        {"--replay", path, "--fast"},
        {"--replay", path, "--fast", "640", "480", "60"},
        {"--replay", link, "--fast"},
        {"320", "240", "60", "--replay", linkText, "--fast"},
    };
    for (const std::vector<std::string>& arguments : commandLines) {
        SCOPED_TRACE(arguments.size());
        // The player's folders are moved into the temporary one, so the outcome does not hang on
        // the settings or records of whoever runs the test, and the null driver lets OpenAL Soft
        // run without a sound device.
        ChildProcess game(LIDORRA_BINARY, arguments, LIDORRA_DATA_DIR,
                          {{"XDG_DATA_HOME", folder.path.string()},
                           {"XDG_CONFIG_HOME", folder.path.string()},
                           {"ALSOFT_DRIVERS", "null"}});
        EXPECT_EQ(game.wait(240.0), 0);
        // The whole output is compared, so the end line must be the only thing printed.
        EXPECT_EQ(game.output, endLine);
        EXPECT_EQ(game.errors, "");
    }
}

TEST_F(ReplayGameTest, TheGameReplaysEveryCommittedRunFromTheLinkItSharesToTheSameEnd) {
    TempDir folder;
    const std::vector<std::pair<std::string, std::string>> environment = {
        {"XDG_DATA_HOME", folder.path.string()},
        {"XDG_CONFIG_HOME", folder.path.string()},
        {"ALSOFT_DRIVERS", "null"}};
    // The folder's files follow the demo in whatever order the system lists them; each is shared
    // and replayed by itself, so the order does not matter.
    std::vector<std::string> paths = {LIDORRA_DEMO_REPLAY};
    for (const auto& entry : std::filesystem::directory_iterator(LIDORRA_TEST_REPLAYS)) {
        paths.push_back(entry.path().string());
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::string fault;
        const std::optional<ReplayFile> file = ReplayFile::load(path, fault);
        ASSERT_TRUE(file) << fault;
        // The link is printed without a window, for the page named or the local one.
        ChildProcess share(LIDORRA_BINARY, {"--share", path, "--page", "https://example.org/p/"},
                           LIDORRA_DATA_DIR, {{"DISPLAY", ""}});
        EXPECT_EQ(share.wait(30.0), 0);
        // The expected link is made from the text of the loaded file, so the game's link and the
        // one built here must agree to the last character.
        EXPECT_EQ(share.output, RunLink::link("https://example.org/p/", file->text()) + "\n");
        EXPECT_EQ(share.errors, "");
        // The newline that ends the printed line is no part of the link and must not go into the
        // next command's argument.
        const std::string link = share.output.substr(0, share.output.find('\n'));

        // This process hides the fixture's replay() inside the loop; here the game itself plays
        // the link, not the test's own loop.
        ChildProcess replay(LIDORRA_BINARY, {"320", "240", "60", "--replay", link, "--fast"},
                            LIDORRA_DATA_DIR, environment);
        EXPECT_EQ(replay.wait(240.0), 0);
        EXPECT_EQ(replay.output, ReplaySession::endLine(file->end.tick, file->end.hash) + "\n");
    }
    ChildProcess share(LIDORRA_BINARY, {"--share", paths.front()}, LIDORRA_DATA_DIR,
                       {{"DISPLAY", ""}});
    EXPECT_EQ(share.wait(30.0), 0);
    EXPECT_EQ(share.output.rfind(std::string(RunLink::kDefaultPage) + "#run=", 0), 0u);
}

TEST_F(ReplayGameTest, TheGameReplaysAtItsPaceAndKeepsTheResultOnScreenUntilAKey) {
    TempDir folder;
    const std::string path = (folder.path / "run.replay").string();
    const Played recorded = recordARun(path);
    // Taken while loop still holds the recorded game at its end: the lines the replay must show
    // are worked out from that state.
    const std::vector<std::string> result =
        RunWatch::endLines(*loop->gameState, recorded.ticks, recorded.hash);
    // Without --fast the run plays at the game's pace, so it takes at least its ticks divided by
    // 60 in seconds; the long waits below allow for that and for a slow start.
    GameWindow game(
        kGameWidth, kGameHeight,
        {std::to_string(kGameWidth), std::to_string(kGameHeight), "60", "--replay", path},
        {{"XDG_DATA_HOME", folder.path.string()},
         {"XDG_CONFIG_HOME", folder.path.string()},
         {"ALSOFT_DRIVERS", "null"}});
    ASSERT_FALSE(game.window.empty()) << "the game window did not appear";
    EXPECT_TRUE(game.waitShown(game.notice(RunWatch::playingLine(kOpenRunSeed), 0.6f), 120.0));
    ASSERT_TRUE(game.waitShown(game.notice(result[0], 0.6f), 240.0)) << result[0];
    // The run is over and stays on screen: the game waits for the key.
    game.waitShown(game.notice(result[0], 0.6f));
    // Had the game closed by itself at the end of the run, the process would be gone here and the
    // key press below would prove nothing.
    EXPECT_TRUE(game.game->running());
    game.tap("space");
    EXPECT_EQ(game.game->wait(60.0), 0);
    EXPECT_EQ(game.game->output, ReplaySession::endLine(recorded.ticks, recorded.hash) + "\n");
}

// Typed keys fall on other ticks every time, so no hash can be known beforehand. The test instead
// takes the end that the recording wrote and asks the replay to reach it.
TEST_F(ReplayGameTest, TheGameReplaysARecordingOfRealKeysToTheSameEnd) {
    // Played with keys typed into the game's window: S, then the up arrow from the start ball
    // into the water, then Escape. The replay of what was recorded ends in the same state.
    TempDir folder;
    const std::string path = (folder.path / "keys.replay").string();
    const std::vector<std::pair<std::string, std::string>> environment = {
        {"XDG_DATA_HOME", folder.path.string()},
        {"XDG_CONFIG_HOME", folder.path.string()},
        {"LIDORRA_SEED", std::to_string(kOpenRunSeed)},
        {"ALSOFT_DRIVERS", "null"}};
    {
        // The inner block ends the window and its process before the recording is read.
        GameWindow game(640, 480, {"640", "480", "60", "--record", path}, environment);
        ASSERT_FALSE(game.window.empty()) << "the game window did not appear";
        const TextProbe prompt = game.prompt();
        ASSERT_TRUE(game.waitShown(prompt, 120.0));
        game.tap("s");
        ASSERT_TRUE(game.waitGone(prompt));
        game.keyDown("Up");
        // Up stays down until the fall has been seen on screen, so the recording holds the whole
        // run however fast the machine draws.
        EXPECT_TRUE(game.waitShown(game.notice("GAME OVER", 0.45f), 150.0));
        game.keyUp("Up");
        game.quickTap("Escape");
        // The game has to have left before its recording is loaded: a replay with no end line is
        // refused as truncated.
        EXPECT_EQ(game.game->wait(60.0), 0);
        EXPECT_EQ(game.game->output, "");
    }
    std::string fault;
    const std::optional<ReplayFile> recorded = ReplayFile::load(path, fault);
    ASSERT_TRUE(recorded) << fault;
    EXPECT_EQ(recorded->seed, kOpenRunSeed);
    ChildProcess replay(LIDORRA_BINARY, {"--replay", path, "--fast"}, LIDORRA_DATA_DIR,
                        environment);
    EXPECT_EQ(replay.wait(240.0), 0);
    EXPECT_EQ(replay.output, "Replay ended at tick " + std::to_string(recorded->end.tick) +
                                 ": state " + StateHash::hex(recorded->end.hash) + "\n");
}

// Each case starts the game with an empty DISPLAY and expects status 1 and one exact line. The
// folder is listed before the first case and after the last, so a refusal that leaves something
// behind shows as well.
TEST(ReplayStartTest, BadReplaysAndRecordingsEndWithOneLineBeforeTheWindowOpens) {
    TempDir folder;
    folder.write("empty.replay", "");
    folder.write("short.replay", "LIDORRA-REPLAY\nformat 1\ngame 1.0.0\nseed 26");
    folder.write("magic.replay", "LIDORRA-REPLAZ\nformat 1\n");
    folder.write("newer.replay", "LIDORRA-REPLAY\nformat 7\ngame 9.0\nseed 1\ntickrate 60\n");
    folder.write("seed.replay", "LIDORRA-REPLAY\nformat 1\ngame 1.0.0\nseed one\ntickrate 60\n");
    folder.write("garbage.replay",
                 "LIDORRA-REPLAY\nformat 1\ngame 1.0.0\nseed 1\ntickrate 60\n\x01\x02zz\n");
    // Well formed down to its end line, so it passes the parser and is refused for its tick rate
    // alone.
    folder.write("rate.replay", "LIDORRA-REPLAY\nformat 1\ngame 1.0.0\nseed 1\ntickrate 50\nend 0 "
                                "0000000000000000\n");
    ASSERT_EQ(mkfifo((folder.path / "fifo.replay").c_str(), 0600), 0);
    const auto in = [&](const char* name) { return (folder.path / name).string(); };
    const std::string win = support::contentsOf(std::string(LIDORRA_TEST_REPLAYS) + "/win.replay");
    const std::string link = RunLink::link(RunLink::kDefaultPage, win);
    std::string changed = link;
    // Any character but A becomes A, and A becomes B, so the link differs from the good one in
    // exactly one place whatever stood there.
    changed[link.size() - 20] = changed[link.size() - 20] == 'A' ? 'B' : 'A';
    std::string otherVersion = win;
    // Both versions are 10 characters long with the word before them, so nothing else in the file
    // moves. If the committed win named another version, find would give npos and replace would
    // throw.
    otherVersion.replace(otherVersion.find("game 1.0.0"), 10, "game 0.9.0");
    const struct {
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        {{"--replay", in("missing.replay")},
         "Replay " + in("missing.replay") + ": cannot be opened (No such file or directory)"},
        {{"--replay", in("empty.replay")}, "Replay " + in("empty.replay") + ": is empty"},
        {{"--replay", in("short.replay")},
         "Replay " + in("short.replay") + ": is truncated at line 4"},
        {{"--replay", in("magic.replay")},
         "Replay " + in("magic.replay") +
             ": is not a replay (it does not begin with LIDORRA-REPLAY)"},
        {{"--replay", in("newer.replay")},
         "Replay " + in("newer.replay") + ": has format version 7, newer than this game reads (2)"},
        {{"--replay", in("seed.replay")},
         "Replay " + in("seed.replay") + ": has a seed that is no number (\"one\")"},
        {{"--replay", in("garbage.replay"), "--fast"},
         "Replay " + in("garbage.replay") + ": has garbage at line 6"},
        {{"--replay", in("rate.replay")},
         "Replay " + in("rate.replay") + ": has 50 ticks a second; this game plays 60"},
        {{"--replay", in("fifo.replay")},
         "Replay " + in("fifo.replay") + ": is not a regular file"},
        {{"--record", in("no/such/folder.replay")},
         "Cannot record into " + in("no/such/folder.replay") + " (No such file or directory)"},
        {{"--record", folder.path.string()},
         "Cannot record into " + folder.path.string() + " (Is a directory)"},
        {{"--fast"}, "--fast plays a replay: use it with --replay FILE"},
        {{"--replay", changed}, "Run link: is damaged (a character is changed, missing or added)"},
        {{"--replay", RunLink::kMarker + RunLink::encode(win).substr(0, 200), "--fast"},
         "Run link: is cut short"},
        {{"--ghost", RunLink::link("", otherVersion)},
         "Run link: is a run of version 0.9.0 of the game; this is 1.0.0, which may play it "
         "differently"},
        {{"--replay", "nosuchrun"},
         "Replay nosuchrun: no such file, nor a run's link (is cut short or damaged at its end)"},
        {{"--ghost", in("rate.replay")},
         "Replay " + in("rate.replay") + ": has 50 ticks a second; this game plays 60"},
        {{"--share", in("missing.replay")},
         "Replay " + in("missing.replay") + ": cannot be opened (No such file or directory)"},
        {{"--share", in("garbage.replay"), "--page", "https://example.org/"},
         "Replay " + in("garbage.replay") + ": has garbage at line 6"},
    };
    // The folder as pairs of path and content, sorted because the system lists entries in no set
    // order; a new, missing or changed file makes the two lists differ.
    const auto contents = [&] {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            files.emplace_back(entry.path().string(),
                               entry.is_regular_file() ? support::contentsOf(entry.path()) : "");
        }
        std::sort(files.begin(), files.end());
        return files;
    };
    const auto before = contents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // With no display a window would fail to open with a line of its own.
        ChildProcess game(LIDORRA_BINARY, c.arguments, LIDORRA_DATA_DIR,
                          {{"DISPLAY", ""}, {"XDG_DATA_HOME", folder.path.string()}});
        // The limit matters for the FIFO, where a game that tried to read it would hang instead of
        // ending with status 1.
        EXPECT_EQ(game.wait(30.0), 1);
        EXPECT_EQ(game.output, c.line + "\n");
    }
    EXPECT_EQ(contents(), before) << "a file was written or changed";
}

TEST_F(ReplayGameTest, TheGameReplaysWithoutWritingAnyFileOfThePlayers) {
    // The committed win, in the former format of key codes, with O, the arrows and Enter
    // pressed on the start screen before S: keys that would open the settings screen, move
    // over it and change a setting. A replay gives none of them to the settings screen, and
    // its win is somebody else's: the player's settings, best time and best run stay as they
    // were, byte for byte.
    const std::string win = std::string(LIDORRA_TEST_REPLAYS) + "/win.replay";
    std::string fault;
    const std::optional<ReplayFile> original = ReplayFile::load(win, fault);
    ASSERT_TRUE(original) << fault;
    std::string text = support::contentsOf(win);
    // Changes the first match only. An assert that fails in here leaves just the lambda, so the
    // test goes on with the text unchanged and still ends as failed.
    const auto replace = [&](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // The game waits 30 ticks before S: the first seven press keys.
    std::string pressed;
    // Seven runs of one tick and the 23 idle ones left over make up the 30 they replace, so the
    // start and every hash after it stay on their ticks.
    for (const int key : {GLFW_KEY_O, GLFW_KEY_DOWN, GLFW_KEY_RIGHT, GLFW_KEY_ENTER, GLFW_KEY_UP,
                          GLFW_KEY_LEFT, GLFW_KEY_ENTER}) {
        pressed += "i 1 - k " + std::to_string(key) + "\n";
    }
    replace("\ni 30 -\n", "\n" + pressed + "i 23 -\n");
    // The added lines name key codes, which only format 1 may hold, so a win kept in format 2 is
    // first taken back to it: its header, and its start command as code 83, the S key.
    if (text.find("\nformat 1\n") == std::string::npos) {
        // Format 1 named the start key's code; the game has no other command.
        replace("\nformat 2\n", "\nformat 1\n");
        replace(" c start\n", " k 83\n");
        // Only one start command was replaced above. Any other command left in the text would make
        // the file bad in format 1, so the test stops here with the text shown.
        ASSERT_EQ(text.find(" c "), std::string::npos) << text;
    }

    TempDir folder;
    folder.write("pressed.replay", text);
    const std::string settings = "# the player's own\nwindow_mode = window\nkey_jump = J\n";
    const std::string bestTime = "12.500\n";
    // The best run kept is the unchanged win, while the file played has the extra key lines; had
    // the game stored the run it played, the bytes would differ.
    const std::string bestRun = support::contentsOf(win);
    folder.write("config/lidorra/settings.ini", settings);
    folder.write("data/lidorra/best-time", bestTime);
    folder.write("data/lidorra/best-run.replay", bestRun);
    const std::string path = (folder.path / "pressed.replay").string();
    ChildProcess game(LIDORRA_BINARY, {"--replay", path, "--fast"}, LIDORRA_DATA_DIR,
                      {{"XDG_DATA_HOME", (folder.path / "data").string()},
                       {"XDG_CONFIG_HOME", (folder.path / "config").string()},
                       {"ALSOFT_DRIVERS", "null"}});
    EXPECT_EQ(game.wait(240.0), 0);
    // The end is that of the untouched win: the added keys, the arrows among them, may not change
    // the game's state in any way.
    EXPECT_EQ(game.output, "Replay ended at tick " + std::to_string(original->end.tick) +
                               ": state " + StateHash::hex(original->end.hash) + "\n")
        << text;
    EXPECT_EQ(game.errors, "");
    EXPECT_EQ(support::contentsOf(folder.path / "config/lidorra/settings.ini"), settings);
    EXPECT_EQ(support::contentsOf(folder.path / "data/lidorra/best-time"), bestTime);
    EXPECT_EQ(support::contentsOf(folder.path / "data/lidorra/best-run.replay"), bestRun);
    // Counted through all subfolders: the replay, the settings, the best time and the best run
    // make four, so one more file anywhere under the folder fails the test.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 4u) << "no other file was made";
}
