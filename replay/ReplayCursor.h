#pragma once

#include "replay/InputRecord.h"
#include "replay/ReplayFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// Walks a replay tick by tick: the input each tick plays, in order, and the hashes the replay
// holds for the state after it (a check every ReplayFile::kHashInterval ticks, the end's at its
// last tick). The replay session, the start screen's demo and the ghost all play a replay
// through one.
class ReplayCursor {
  public:
    // A cursor on no replay: it has no tick to give.
    ReplayCursor() = default;
    // At the first tick of `replay` (not owned; it outlives the cursor or the next restart).
    explicit ReplayCursor(const ReplayFile* replay);

    // Back to the first tick of `replay` (nullptr: none).
    void restart(const ReplayFile* replay);
    // The input of the next tick, and the cursor past it; nullptr once every run is played.
    // The record stays as it is until the next call.
    const InputRecord* next();
    // Ticks given by next() since the start.
    std::int64_t played() const { return ticks; }
    // True once the replay's last tick has been given.
    bool atEnd() const;

    // True when the replay holds a hash for the state after the ticks played.
    bool hashDue() const;
    // The hash the replay holds for the state after the ticks played that `state` differs
    // from: the check's, then the end's at the last tick. Nothing when they match or none is
    // held.
    std::optional<std::uint64_t> differingHash(std::uint64_t state) const;

  private:
    const ReplayFile::Check* checkNow() const;

    const ReplayFile* replay = nullptr; // not owned
    RunList::const_iterator run;        // the run being played
    std::int64_t playedOfRun = 0;
    std::int64_t ticks = 0;
    std::size_t nextCheck = 0; // the first check not before the ticks played
};
