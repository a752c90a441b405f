/*
 * Holds back the current run until different input or flush() ends it; zero ticks means no run is
 * open.
 */
#include "replay/RunEncoder.h"

std::optional<ReplayFile::Run> RunEncoder::add(const InputRecord& input) {
    std::optional<ReplayFile::Run> ended;
    if (run.ticks > 0 && run.input != input) {
        ended = flush();
    }
    if (run.ticks == 0) {
        run.input = input;
    }
    run.ticks += 1;
    return ended;
}

std::optional<ReplayFile::Run> RunEncoder::flush() {
    if (run.ticks == 0) {
        return std::nullopt;
    }
    std::optional<ReplayFile::Run> ended = std::move(run);
    // Moving leaves the tick count in place; without this reset the next add() would lengthen the
    // run just returned.
    run = ReplayFile::Run();
    return ended;
}
