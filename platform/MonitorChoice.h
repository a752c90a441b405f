#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace platform {

// Which monitor a window goes full screen on: the one that holds the largest part of it.
class MonitorChoice {
  public:
    // A rectangle on the desktop, in screen coordinates.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // The index in `monitors` of the one that overlaps `window` the most; on a tie the first
    // of them, and the first monitor too when the window lies on none. Nothing without
    // monitors.
    static std::optional<std::size_t> holding(const Area& window,
                                              const std::vector<Area>& monitors);
    // The area `a` and `b` have in common, in square screen units (0 when they do not meet).
    static long long overlap(const Area& a, const Area& b);
};

} // namespace platform
