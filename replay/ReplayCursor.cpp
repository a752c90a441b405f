/*
 * Steps through a replay's runs one tick at a time. next() counts the ticks given and moves
 * `nextCheck` along with them; the hash queries then answer for the state after those ticks, so a
 * caller plays the record it was given before asking them.
 */
#include "replay/ReplayCursor.h"

ReplayCursor::ReplayCursor(const ReplayFile* replay) {
    restart(replay);
}

void ReplayCursor::restart(const ReplayFile* replay) {
    this->replay = replay;
    run = replay != nullptr ? replay->runs.begin() : RunList::const_iterator();
    playedOfRun = 0;
    ticks = 0;
    nextCheck = 0;
}

const InputRecord* ReplayCursor::next() {
    if (replay == nullptr) {
        return nullptr;
    }
    const RunList::const_iterator last = replay->runs.end();
    // Moves on only when another tick is asked for, since the record given before is reached
    // through this iterator.
    while (run != last && playedOfRun >= run->ticks) {
        ++run;
        playedOfRun = 0;
    }
    if (run == last) {
        return nullptr;
    }
    ++playedOfRun;
    ++ticks;
    // Passes the checks now behind: with checks at 60 and 120, tick 61 moves on to the one at 120.
    while (nextCheck < replay->checks.size() && replay->checks[nextCheck].tick < ticks) {
        ++nextCheck;
    }
    return &run->input;
}

bool ReplayCursor::atEnd() const {
    return replay == nullptr || ticks >= replay->end.tick;
}

const ReplayFile::Check* ReplayCursor::checkNow() const {
    if (replay == nullptr || nextCheck >= replay->checks.size() ||
        replay->checks[nextCheck].tick != ticks) {
        return nullptr;
    }
    return &replay->checks[nextCheck];
}

bool ReplayCursor::hashDue() const {
    // The end may fall between checks: a replay of 90 ticks has hashes due at 60 and at 90.
    return checkNow() != nullptr || (replay != nullptr && ticks == replay->end.tick);
}

std::optional<std::uint64_t> ReplayCursor::differingHash(std::uint64_t state) const {
    if (const ReplayFile::Check* check = checkNow(); check != nullptr && check->hash != state) {
        return check->hash;
    }
    if (replay != nullptr && ticks == replay->end.tick && replay->end.hash != state) {
        return replay->end.hash;
    }
    return std::nullopt;
}
