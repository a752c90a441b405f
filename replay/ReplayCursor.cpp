#include "replay/ReplayCursor.h"

ReplayCursor::ReplayCursor(const ReplayFile* replay) {
    restart(replay);
}

void ReplayCursor::restart(const ReplayFile* replay) {
    this->replay = replay;
    run = 0;
    playedOfRun = 0;
    ticks = 0;
    nextCheck = 0;
}

const InputRecord* ReplayCursor::next() {
    if (replay == nullptr) {
        return nullptr;
    }
    while (run < replay->runs.size() && playedOfRun >= replay->runs[run].ticks) {
        ++run;
        playedOfRun = 0;
    }
    if (run >= replay->runs.size()) {
        return nullptr;
    }
    ++playedOfRun;
    ++ticks;
    while (nextCheck < replay->checks.size() && replay->checks[nextCheck].tick < ticks) {
        ++nextCheck;
    }
    return &replay->runs[run].input;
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
