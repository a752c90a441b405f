#pragma once

#include "replay/ReplayFile.h"
#include "replay/RunEncoder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The replay of the won game that set the best time, kept beside it in the user's data folder
// ("$XDG_DATA_HOME/lidorra/best-run.replay"), for the ghost to run again. It holds the ticks
// in which that game was played, from the one that started it to the winning one; pauses are
// left out, as they change nothing of the game. So it is also a replay: `--replay` plays it
// from the start screen to the win. It is written whole through a temporary file, flushed and
// renamed, like the best time.
//
// While a game is played, the run records it tick by tick; a win that beats the best time
// keeps it (keep()).
class BestRun {
  public:
    static constexpr const char* kFileName = "best-run.replay";
    // Larger files are damage, not read. A won game is played for at most 165 s (90 s and
    // the three clocks' 25 s each), 9900 ticks; even with every tick's input different (some
    // sixty bytes a line) and a hash every sixty ticks, that stays under 700 kB.
    static constexpr std::size_t kLargestFile = 1 << 20; // bytes

    // Reads the kept run from `file` (empty: nothing is kept or read). A damaged or unreadable
    // file, or a missing one while `bestTimeKept` says a win was kept, is named in one line
    // on standard error and counts as none.
    BestRun(std::string file, bool bestTimeKept);

    // The file in the user's data folder; empty when neither XDG_DATA_HOME nor HOME is set.
    static std::string defaultFile();

    // The kept run, if there is one.
    const std::optional<ReplayFile>& run() const { return kept; }
    // A kept run recorded by another version of the game or at another tick rate than
    // `gameVersion` and `tickRate` would play differently, as a replay of it may: it is named
    // in one line on standard error and counts as none.
    void refuseUnlike(const std::string& gameVersion, int tickRate);

    // A new game on the layout of `seed` starts: the recording starts afresh.
    void begin(unsigned int seed, const std::string& gameVersion, int tickRate);
    // One tick the game played, with its input (its pause commands left out). True when the
    // hash of the state after it is due: then check() gives it.
    bool played(const InputRecord& input);
    void check(std::uint64_t stateHash);
    // The game recorded since begin(), which ended in the state of `stateHash`, is the new
    // best: kept in memory and in the file. A folder that cannot be written is named once;
    // the run is still kept in memory.
    void keep(std::uint64_t stateHash);

  private:
    // The run being gathered goes into the recording.
    void endRun();

    std::string file;
    std::optional<ReplayFile> kept;
    ReplayFile recording;
    RunEncoder runs; // the recording's runs, as its ticks come
    bool writeFailureReported = false;
};
