// Recordings that cannot lose a game: the file is written beside its target and takes its
// place only when complete; what is refused is refused before anything is written; a game
// killed while recording leaves the old file as it was and a partial recording that plays to
// its last flush, and one stopped by SIGINT, SIGTERM or SIGHUP completes its recording; one
// whose place stops taking it says so at once and plays on.

#include "ChildProcess.h"
#include "FileContents.h"
#include "GameWindow.h"
#include "TempDir.h"
#include "TestSeeds.h"

#include "game/StateHash.h"
#include "platform/PartialFile.h"
#include "platform/ShownText.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Every file in `folder` (links as links) with its contents, by name.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink()) {
            files[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else {
            files[name] = entry.is_regular_file() ? support::contentsOf(entry.path()) : "(other)";
        }
    }
    return files;
}

// The temporary files of recordings into `target`.
std::vector<fs::path> partialFiles(const fs::path& target) {
    std::vector<fs::path> found;
    const std::string prefix = target.filename().string() + ".partial-";
    for (const auto& entry : fs::directory_iterator(target.parent_path())) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// A place to record into in each way that must be refused, with the old files around it.
struct Refusals {
    TempDir folder;
    fs::path in(const char* name) const { return folder.path / name; }

    Refusals() {
        folder.write("old.replay", "the player's old recording\n");
        folder.write("sub/kept.txt", "kept\n");
        fs::create_symlink(in("old.replay"), in("link.replay"));
        fs::create_symlink(in("nowhere.replay"), in("dangling.replay"));
        EXPECT_EQ(mkfifo(in("fifo.replay").c_str(), 0600), 0);
    }
};

struct RefusedCase {
    const char* name;
    std::string path;
    std::string problem; // empty: any reason will do
};

std::vector<RefusedCase> refusedCases(const Refusals& place) {
    return {
        {"a link to a file", place.in("link.replay").string(), "it is a symbolic link"},
        {"a link to nothing", place.in("dangling.replay").string(), "it is a symbolic link"},
        {"a named pipe", place.in("fifo.replay").string(), "it is not a regular file"},
        {"a folder", place.in("sub").string(), "Is a directory"},
        {"a device", "/dev/full", "it is not a regular file"},
        {"a missing folder", place.in("no/such/game.replay").string(), "No such file or directory"},
        // sysfs makes no files, whoever asks (even root, as the tests may run).
        {"a place that takes no files", "/sys/lidorra-test.replay", ""},
    };
}

} // namespace

TEST(PartialFileTest, WhatCannotBeAFileOfOursIsRefusedAndNothingIsWritten) {
    const Refusals place;
    const auto before = filesIn(place.folder.path);
    for (const RefusedCase& c : refusedCases(place)) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_EQ(platform::PartialFile::create(c.path, problem), nullptr);
        if (c.problem.empty()) {
            EXPECT_NE(problem, "");
        } else {
            EXPECT_EQ(problem, c.problem);
        }
    }
    EXPECT_EQ(filesIn(place.folder.path), before);
}

TEST(PartialFileTest, EachFlushLeavesTheBodyAndTheLatestTailAndOnlyCompletingReplacesTheTarget) {
    TempDir folder;
    const fs::path target = folder.path / "game.replay";
    folder.write("game.replay", "old\n");
    std::string problem;
    std::unique_ptr<platform::PartialFile> file =
        platform::PartialFile::create(target.string(), problem);
    ASSERT_NE(file, nullptr) << problem;
    const fs::path temporary = file->temporaryPath();
    EXPECT_EQ(temporary.parent_path(), target.parent_path());

    const struct {
        const char* append;
        const char* tail;
        const char* onDisk; // the temporary file after the flush
    } steps[] = {
        {"head\n", "", "head\n"},
        {"a\n", "end 1\n", "head\na\nend 1\n"},
        {"b\nc\n", "end 22\n", "head\na\nb\nc\nend 22\n"},
        {"", "end 333\n", "head\na\nb\nc\nend 333\n"},
        {"", "e\n", "head\na\nb\nc\ne\n"}, // a shorter tail leaves nothing of the longer
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.onDisk);
        file->append(step.append);
        ASSERT_TRUE(file->flush(step.tail)) << file->problem();
        EXPECT_EQ(support::contentsOf(temporary), step.onDisk);
        EXPECT_EQ(support::contentsOf(target), "old\n");
    }
    file->append("d\n");
    EXPECT_EQ(file->complete("end\n"), "");
    EXPECT_EQ(support::contentsOf(target), "head\na\nb\nc\nd\nend\n");
    EXPECT_FALSE(fs::exists(temporary));
}

TEST(PartialFileTest, AFileNeverCompletedLeavesTheTargetAndItsLastFlush) {
    TempDir folder;
    const fs::path target = folder.path / "game.replay";
    folder.write("game.replay", "old\n");
    std::string temporary;
    {
        std::string problem;
        std::unique_ptr<platform::PartialFile> file =
            platform::PartialFile::create(target.string(), problem);
        ASSERT_NE(file, nullptr) << problem;
        temporary = file->temporaryPath();
        file->append("flushed\n");
        file->flush("tail\n");
        file->append("never flushed\n");
    }
    EXPECT_EQ(support::contentsOf(target), "old\n");
    EXPECT_EQ(support::contentsOf(temporary), "flushed\ntail\n");
}

TEST(RecordingTest, ThePartialRecordingIsAWholeReplayUpToEachHash) {
    TempDir folder;
    const std::string path = (folder.path / "game.replay").string();
    std::string fault;
    std::unique_ptr<ReplayRecorder> recorder = ReplayRecorder::open(path, fault);
    ASSERT_NE(recorder, nullptr) << fault;
    ASSERT_TRUE(recorder->begin("1.2.3", 99u, 60)) << recorder->fault();
    const std::int64_t lastTick = 3 * ReplayFile::kHashInterval + 17;
    for (std::int64_t tick = 1; tick <= lastTick; ++tick) {
        InputRecord input;
        input.run = tick % 7 < 3;
        input.turnLeft = tick % 50 == 0;
        recorder->add(input);
        if (tick % ReplayFile::kHashInterval == 0) {
            const std::uint64_t hash = 0xabc000u + static_cast<std::uint64_t>(tick);
            recorder->check(tick, hash);
            SCOPED_TRACE(tick);
            const std::optional<ReplayFile> partial =
                ReplayFile::load(recorder->temporaryPath(), fault);
            ASSERT_TRUE(partial) << fault;
            EXPECT_EQ(partial->seed, 99u);
            EXPECT_EQ(partial->tickCount(), tick);
            EXPECT_EQ(partial->end.tick, tick);
            EXPECT_EQ(partial->end.hash, hash);
            EXPECT_FALSE(fs::exists(path)) << "the target appeared before the end";
        }
    }
    const std::string partialPath = recorder->temporaryPath();
    ASSERT_TRUE(recorder->finish(lastTick, 0x5eedu)) << recorder->fault();
    const std::optional<ReplayFile> whole = ReplayFile::load(path, fault);
    ASSERT_TRUE(whole) << fault;
    EXPECT_EQ(whole->tickCount(), lastTick);
    EXPECT_EQ(whole->end.hash, 0x5eedu);
    EXPECT_FALSE(fs::exists(partialPath));
}

// The real game, refusing before its window opens (with no display, a window would fail with
// a line of its own) and writing nothing.
TEST(RecordingStartTest, RecordingIntoWhatCannotBeAFileOfOursEndsWithOneLineBeforeTheWindow) {
    const Refusals place;
    std::vector<std::pair<std::string, std::vector<std::string>>> cases;
    for (const RefusedCase& c : refusedCases(place)) {
        cases.push_back({c.problem, {"--record", c.path}});
    }
    // A place too full for the header: the file size limit stands in for a full disk. The
    // limit's signal is ignored here, and so in the child, as a full disk sends none.
    const std::string full = place.in("full.replay").string();
    cases.push_back({"File too large", {"--fsize=20", "--", LIDORRA_BINARY, "--record", full}});
    const auto before = filesIn(place.folder.path);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (const auto& [problem, arguments] : cases) {
        const bool limited = arguments.front() == "--fsize=20";
        const std::string& path = arguments.back();
        SCOPED_TRACE(path);
        ChildProcess game(limited ? "prlimit" : LIDORRA_BINARY, arguments, LIDORRA_DATA_DIR,
                          {{"DISPLAY", ""},
                           {"XDG_DATA_HOME", place.folder.path.string()},
                           {"XDG_CONFIG_HOME", place.folder.path.string()}});
        EXPECT_EQ(game.wait(30.0), 1);
        const std::string start = "Cannot record into " + path + " (" + problem;
        EXPECT_EQ(game.output.rfind(start, 0), 0u) << game.output;
        EXPECT_EQ(std::count(game.output.begin(), game.output.end(), '\n'), 1) << game.output;
    }
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(filesIn(place.folder.path), before) << "a file was written or changed";
}

namespace {

// A game recording into `target` (holding an old recording), stopped by `signal` once its
// partial recording holds `ticks` ticks.
struct StoppedRecording {
    int signal;
    std::int64_t ticks;
};

class RecordingGameTest : public ::testing::TestWithParam<StoppedRecording> {
  protected:
    // Waits for the partial recording into `target` to hold at least `ticks` ticks, as long
    // as `game` runs; returns its path, or an empty one if the game ended first.
    static fs::path waitForPartial(ChildProcess& game, const fs::path& target, std::int64_t ticks) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
        while (game.running() && std::chrono::steady_clock::now() < deadline) {
            for (const fs::path& partial : partialFiles(target)) {
                std::string fault;
                const std::optional<ReplayFile> read = ReplayFile::load(partial.string(), fault);
                if (read && read->end.tick >= ticks) {
                    return partial;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }
};

} // namespace

TEST_P(RecordingGameTest, AStoppedRecordingKeepsTheOldFileOrCompletesTheNewOne) {
    const StoppedRecording c = GetParam();
    TempDir folder;
    const std::string old = "the player's old recording\n";
    folder.write("game.replay", old);
    const fs::path target = folder.path / "game.replay";
    const std::vector<std::pair<std::string, std::string>> environment = {
        {"XDG_DATA_HOME", folder.path.string()},
        {"XDG_CONFIG_HOME", folder.path.string()},
        {"LIDORRA_SEED", std::to_string(kOpenRunSeed)},
        {"ALSOFT_DRIVERS", "null"}};
    std::string fault;
    std::optional<ReplayFile> partial;
    {
        ChildProcess game(LIDORRA_BINARY, {"320", "240", "60", "--record", target.string()},
                          LIDORRA_DATA_DIR, environment);
        const fs::path partialPath = waitForPartial(game, target, c.ticks);
        ASSERT_FALSE(partialPath.empty()) << "no partial recording of " << c.ticks << " ticks";
        ASSERT_EQ(kill(game.pid, c.signal), 0);
        const int status = game.wait(120.0);
        EXPECT_EQ(game.output, "");
        if (c.signal == SIGKILL) {
            EXPECT_EQ(status, -1);
            EXPECT_EQ(support::contentsOf(target), old) << "the old recording was touched";
            partial = ReplayFile::load(partialPath.string(), fault);
            ASSERT_TRUE(partial) << fault;
            EXPECT_GE(partial->end.tick, c.ticks);
            EXPECT_EQ(partial->end.tick % ReplayFile::kHashInterval, 0);
        } else {
            EXPECT_EQ(status, 0) << "the game did not end as with Escape";
            EXPECT_TRUE(partialFiles(target).empty()) << "the recording was left partial";
            partial = ReplayFile::load(target.string(), fault);
            ASSERT_TRUE(partial) << fault;
            EXPECT_GE(partial->end.tick, c.ticks);
        }
        EXPECT_EQ(partial->seed, kOpenRunSeed);
    }
    // What was kept plays to its end.
    const fs::path kept = c.signal == SIGKILL ? partialFiles(target).front() : target;
    ChildProcess replay(LIDORRA_BINARY, {"320", "240", "60", "--replay", kept.string(), "--fast"},
                        LIDORRA_DATA_DIR, environment);
    EXPECT_EQ(replay.wait(240.0), 0);
    EXPECT_EQ(replay.output, "Replay ended at tick " + std::to_string(partial->end.tick) +
                                 ": state " + StateHash::hex(partial->end.hash) + "\n");
}

// Each signal at a moment of its own: on the start screen after the first hash, and later.
INSTANTIATE_TEST_SUITE_P(Signals, RecordingGameTest,
                         ::testing::Values(StoppedRecording{SIGKILL, 60},
                                           StoppedRecording{SIGKILL, 240},
                                           StoppedRecording{SIGTERM, 120},
                                           StoppedRecording{SIGINT, 180},
                                           StoppedRecording{SIGHUP, 120}),
                         [](const ::testing::TestParamInfo<StoppedRecording>& info) {
                             const int signal = info.param.signal;
                             return std::string(signal == SIGKILL   ? "Kill"
                                                : signal == SIGTERM ? "Term"
                                                : signal == SIGHUP  ? "Hup"
                                                                    : "Int") +
                                    "After" + std::to_string(info.param.ticks) + "Ticks";
                         });

// A place that stops taking the recording while the game runs: the file-size limit, set on the
// running game, stands in for a disk that fills. The game plays on, says so at once on screen
// and on standard error, and the partial recording plays to its last flush.
TEST(RecordingFaultGameTest, ARecordingThatCannotGoOnIsNamedAtOnceAndTheGamePlaysOn) {
    TempDir folder;
    const std::string old = "the player's old recording\n";
    folder.write("g.replay", old);
    const fs::path target = folder.path / "g.replay";
    const std::vector<std::pair<std::string, std::string>> environment = {
        {"XDG_DATA_HOME", folder.path.string()},
        {"XDG_CONFIG_HOME", folder.path.string()},
        {"LIDORRA_SEED", std::to_string(kOpenRunSeed)},
        {"ALSOFT_DRIVERS", "null"}};
    // Wide enough for the notice at its full size.
    constexpr int kWide = 1200;
    GameWindow game(
        kWide, kGameHeight,
        {std::to_string(kWide), std::to_string(kGameHeight), "60", "--record", target.string()},
        environment);
    ASSERT_FALSE(game.window.empty()) << "the game window did not appear";
    fs::path partial;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (partial.empty() && game.game->running() && std::chrono::steady_clock::now() < deadline) {
        for (const fs::path& candidate : partialFiles(target)) {
            std::string fault;
            const std::optional<ReplayFile> read = ReplayFile::load(candidate.string(), fault);
            if (read && read->end.tick >= 2 * ReplayFile::kHashInterval) {
                partial = candidate;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_FALSE(partial.empty()) << "no partial recording";
    // The limit at the file's size, set again should a flush have grown it meanwhile.
    for (std::uintmax_t size = 0; size != fs::file_size(partial);) {
        size = fs::file_size(partial);
        captureOutput({"prlimit", "--pid", std::to_string(game.game->pid),
                       "--fsize=" + std::to_string(size)});
    }
    const TextProbe notice =
        game.notice("Recording stopped; kept in " + partial.filename().string(), 0.45f);
    EXPECT_TRUE(game.waitShown(notice, 120.0)) << "no notice of the stopped recording";
    ASSERT_TRUE(game.game->running()) << "the game ended";
    std::string fault;
    const std::optional<ReplayFile> kept = ReplayFile::load(partial.string(), fault);
    ASSERT_TRUE(kept) << fault;

    game.quickTap("Escape");
    EXPECT_EQ(game.game->wait(120.0), 1) << "the game did not end as with Escape";
    const std::string line = "Cannot record into " + target.string() +
                             " (File too large); recording stopped, the game up to tick " +
                             std::to_string(kept->end.tick) + " is kept in " + partial.string() +
                             "\n";
    EXPECT_EQ(game.game->errors, line);
    EXPECT_EQ(game.game->output, line);
    EXPECT_EQ(support::contentsOf(target), old) << "the old recording was touched";
    EXPECT_EQ(partialFiles(target), std::vector<fs::path>{partial});

    // What was kept plays to its last flush.
    ChildProcess replay(LIDORRA_BINARY,
                        {"320", "240", "60", "--replay", partial.string(), "--fast"},
                        LIDORRA_DATA_DIR, environment);
    EXPECT_EQ(replay.wait(240.0), 0);
    EXPECT_EQ(replay.output, "Replay ended at tick " + std::to_string(kept->end.tick) + ": state " +
                                 StateHash::hex(kept->end.hash) + "\n");
}

TEST(PartialFileTest, ANameAtTheLimitFitsAndASecondRecorderIsRefusedWhileLeftoversAreNamed) {
    TempDir folder;
    // The longest name most file systems take, and a short one.
    for (const std::string& name : {std::string(250, 'n') + ".rep", std::string("g.replay")}) {
        SCOPED_TRACE(name.size());
        const fs::path target = folder.path / name;
        std::string problem;
        std::unique_ptr<platform::PartialFile> first =
            platform::PartialFile::create(target.string(), problem);
        ASSERT_NE(first, nullptr) << problem;
        const fs::path firstPath = first->temporaryPath();
        EXPECT_LE(firstPath.filename().string().size(), 255u);
        EXPECT_TRUE(first->earlierFiles().empty());

        // While the first writes, a second recording into the same file is refused.
        EXPECT_EQ(platform::PartialFile::create(target.string(), problem), nullptr);
        EXPECT_EQ(problem,
                  "another game is recording into it, in " + platform::shownPath(firstPath));

        // The first is left unfinished (killed): the next one names it and goes on.
        first->append("flushed\n");
        ASSERT_TRUE(first->flush(""));
        first.reset();
        std::unique_ptr<platform::PartialFile> next =
            platform::PartialFile::create(target.string(), problem);
        ASSERT_NE(next, nullptr) << problem;
        EXPECT_EQ(next->earlierFiles(), std::vector<std::string>{firstPath.string()});
        next->append("whole\n");
        EXPECT_EQ(next->complete(""), "");
        EXPECT_EQ(support::contentsOf(target), "whole\n");
        EXPECT_EQ(support::contentsOf(firstPath), "flushed\n");
    }
}

TEST(RecordingTest, ARecordingNamesTheUnfinishedOnesBeforeIt) {
    TempDir folder;
    const std::string path = (folder.path / "game.replay").string();
    std::vector<std::string> left;
    for (int i = 0; i < 3; ++i) {
        std::string fault;
        std::unique_ptr<ReplayRecorder> recorder = ReplayRecorder::open(path, fault);
        ASSERT_NE(recorder, nullptr) << fault;
        if (i == 0) {
            EXPECT_EQ(recorder->earlierLine(), "");
        } else {
            // Told apart by their times, whatever the file system's clock step.
            const std::string count = std::to_string(i);
            EXPECT_EQ(recorder->earlierLine(),
                      "Recording into " + path + ": " + count +
                          (i == 1 ? " earlier recording into it was never finished; it is "
                                  : " earlier recordings into it were never finished; the "
                                    "newest is ") +
                          left.back() + ", which plays with --replay");
        }
        ASSERT_TRUE(recorder->begin("1.2.3", 7u, 60));
        left.push_back(recorder->temporaryPath());
        // Older than the next one, by the file's own time.
        const auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(10 - i);
        fs::last_write_time(left.back(), stamp);
    }
}
