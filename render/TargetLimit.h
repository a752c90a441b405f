#pragma once

#include <glm/glm.hpp>
#include <limits>

namespace orvel {
namespace scene {

// The largest off-screen target the game draws into, in pixels per axis: what the display can
// show and the driver can render to. A frame larger than that is drawn at the largest size
// within the limit that keeps its shape, and scaled up when it is shown; a target is never
// allocated larger.
class TargetLimit {
  public:
    // No limit but what an int holds.
    TargetLimit() = default;
    TargetLimit(int widest, int tallest);

    // What the driver can render to: a colour texture, a depth renderbuffer and a viewport of
    // the target's size. Needs a current OpenGL context.
    static TargetLimit ofDriver();

    // Both limits at once: the smaller of the two on each axis.
    TargetLimit within(const TargetLimit& other) const;
    // True when a target of `width` x `height` fits.
    bool holds(int width, int height) const;
    // The size to draw a frame of `width` x `height` at: the frame's own when it fits, otherwise
    // both sides shrunk by one factor, so that the side further over its limit gets the limit
    // exactly and the other its share (rounded down, at least one pixel).
    glm::ivec2 fit(int width, int height) const;

    int widest = std::numeric_limits<int>::max();  // pixels
    int tallest = std::numeric_limits<int>::max(); // pixels
};

} // namespace scene
} // namespace orvel
