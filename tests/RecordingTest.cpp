// Recordings that cannot lose a game: the file is written beside its target and takes its
// place only when complete; what is refused is refused before anything is written; a game
// killed while recording leaves the old file as it was and a partial recording that plays to
// its last flush, and one stopped by SIGINT or SIGTERM completes its recording.

#include "ChildProcess.h"
#include "FileContents.h"
#include "TempDir.h"
#include "TestSeeds.h"

#include "game/StateHash.h"
#include "platform/PartialFile.h"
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
                                           StoppedRecording{SIGINT, 180}),
                         [](const ::testing::TestParamInfo<StoppedRecording>& info) {
                             const int signal = info.param.signal;
                             return std::string(signal == SIGKILL   ? "Kill"
                                                : signal == SIGTERM ? "Term"
                                                                    : "Int") +
                                    "After" + std::to_string(info.param.ticks) + "Ticks";
                         });
