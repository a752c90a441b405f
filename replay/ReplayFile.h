#pragma once

#include "replay/InputRecord.h"
#include "replay/RunList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A recorded game as the file keeps it: a header (the magic word, the format version, the
// game's version, the layout seed, the tick rate), the input of every tick with runs of equal
// records written once, a hash of the game's state every 60 ticks, and the last tick with its
// hash. The file is plain text, one item a line:
//
//   LIDORRA-REPLAY
//   format 2
//   game 1.0.0
//   seed 267
//   tickrate 60
//   i 60 -                  60 ticks with nothing held
//   i 1 u c start p -3 2    one tick: running, the start command, the pointer 3 left, 2 down
//   h 60 0123456789abcdef   the state's hash after tick 60
//   ...
//   end 5400 0123456789abcdef
//
// A run line holds: `i`, the number of ticks, the controls held (`u` run, `l` and `r` turn,
// `j` jump, or `-`), then only what is not nothing: `c` and the commands given (named as
// "start", "pause", "turn-left", "camera", "frame-time" ..., comma-separated), `p` and the
// pointer's movement in pixels, `s` and the right stick's yaw and pitch rates, `w` and the
// wheel's steps. The file holds actions, never keys: it plays the same whatever keys the
// player has chosen. Format 1 held the keys pressed instead (`k` and GLFW codes); it is still
// read, each key as the command it gives on the default keys. Reading checks everything (a
// hash at most once a tick, at the tick the runs before it reach; no more than kMaxTicks in
// all) and names the first fault it finds.
class ReplayFile {
  public:
    static constexpr const char* kMagic = "LIDORRA-REPLAY";
    static constexpr int kFormatVersion = 2;
    static constexpr int kHashInterval = 60; // ticks between two hashes
    // Larger files are refused unread: a full game takes some hundred kilobytes.
    static constexpr std::int64_t kMaxFileBytes = 64 << 20;
    // A replay that plays for longer is refused: a day at 60 ticks a second. It bounds what
    // a file within kMaxFileBytes can ask of the player's time as well as of memory.
    static constexpr std::int64_t kMaxTicks = 24LL * 60 * 60 * 60;

    using Run = RunList::Run;
    struct Check {
        std::int64_t tick = 0; // the hash of the state after this many ticks
        std::uint64_t hash = 0;
    };

    // Reads the replay at `path`. A FIFO, a device or a folder is refused without waiting on
    // it; on any fault, nothing, and `fault` holds one line naming the file and the fault.
    static std::optional<ReplayFile> load(const std::string& path, std::string& fault);
    // Reads a replay from its text, in one pass, into the packed runs; on a fault, nothing,
    // and `fault` says what is wrong ("is truncated at line 7"). Takes any bytes.
    static std::optional<ReplayFile> parse(std::string_view text, std::string& fault);

    // The lines of a file, each with its line end.
    static std::string headerText(const std::string& gameVersion, unsigned int seed, int tickRate);
    static std::string runLine(const Run& run);
    static std::string checkLine(const Check& check);
    static std::string endLine(const Check& end);
    // The whole file.
    std::string text() const;

    // The number of ticks the runs hold.
    std::int64_t tickCount() const;
    // The game from the tick of its first start command on, as a ghost plays it (a best run
    // already begins there); the whole file when it has none. The hashes are left out: they
    // are of the state of the whole game, start screen included.
    ReplayFile fromFirstStart() const;

    std::string gameVersion;
    unsigned int seed = 0;
    int tickRate = 0;
    RunList runs;
    std::vector<Check> checks; // in tick order
    Check end;                 // the last tick and the state after it
};
