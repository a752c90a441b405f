/*
 * Scores each monitor by the area it shares with the window, the product of the common horizontal
 * and vertical spans, and keeps the best index.
 */
#include "platform/MonitorChoice.h"

#include <algorithm>

namespace platform {

namespace {

// The length two spans [start, start + length) have in common.
long long common(int startA, int lengthA, int startB, int lengthB) {
    const long long from = std::max<long long>(startA, startB);
    // Widened before adding, so start plus length cannot overflow an int.
    const long long to = std::min<long long>(static_cast<long long>(startA) + lengthA,
                                             static_cast<long long>(startB) + lengthB);
    // Spans 0 to 100 and 150 to 250 give 100 - 150 = -50, raised to 0; two negative gaps would
    // otherwise multiply into a positive area.
    return std::max(0LL, to - from);
}

} // namespace

long long MonitorChoice::overlap(const Area& a, const Area& b) {
    return common(a.x, a.width, b.x, b.width) * common(a.y, a.height, b.y, b.height);
}

std::optional<std::size_t> MonitorChoice::holding(const Area& window,
                                                  const std::vector<Area>& monitors) {
    if (monitors.empty()) {
        return std::nullopt;
    }
    std::size_t best = 0;
    long long bestOverlap = -1;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const long long shared = overlap(window, monitors[i]);
        // Strictly greater, so a tie keeps the earlier monitor.
        if (shared > bestOverlap) {
            bestOverlap = shared;
            best = i;
        }
    }
    return best;
}

} // namespace platform
