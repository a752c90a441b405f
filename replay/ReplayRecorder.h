#pragma once

#include "replay/ReplayFile.h"
#include "replay/RunEncoder.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// Writes a game into a replay file as it is played: the header first, then each tick's input,
// a run of equal records written once it ends, a hash every ReplayFile::kHashInterval ticks
// and the end line when the game closes. A game that crashes leaves a file that reads as
// truncated.
class ReplayRecorder {
  public:
    // Opens `path` for writing (made or emptied at once, so that a path that cannot be
    // written is known before the game starts); on failure, nothing, and `fault` holds one
    // line naming the file.
    static std::unique_ptr<ReplayRecorder> open(const std::string& path, std::string& fault);
    ~ReplayRecorder();

    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Writes the header of a game laid with `seed`, played at `tickRate` ticks a second.
    void begin(const std::string& gameVersion, unsigned int seed, int tickRate);
    // The input of the next tick.
    void add(const InputRecord& input);
    // The hash of the state after `tick` ticks.
    void check(std::int64_t tick, std::uint64_t hash);
    // The last tick and the state after it; then the file is flushed and closed. False when
    // the file could not be written in full.
    bool finish(std::int64_t tick, std::uint64_t hash);

  private:
    explicit ReplayRecorder(std::FILE* file);
    void write(const std::string& text);
    void flushRun();

    std::FILE* file; // owned
    RunEncoder runs;
    bool failed = false;
};
