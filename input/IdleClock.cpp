/*
 * Counts consecutive quiet ticks up to a threshold of at least one.
 */
#include "input/IdleClock.h"

#include <algorithm>

IdleClock::IdleClock(std::int64_t ticksToWait) : needed(std::max<std::int64_t>(ticksToWait, 1)) {}

bool IdleClock::tick(bool waiting, bool pressed) {
    if (!waiting || pressed) {
        count = 0;
        return false;
    }
    // With needed 3, the third quiet tick passes.
    if (++count < needed) {
        return false;
    }
    count = 0;
    return true;
}
