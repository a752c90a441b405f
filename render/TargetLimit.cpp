/*
 * Works out how large an off-screen target may be. A limit read from the driver can be narrowed by
 * another, and fit then shrinks a frame that exceeds the result.
 */
#include "render/TargetLimit.h"

#include "platform/GlHeaders.h"

#include <algorithm>

namespace orvel {
namespace scene {

TargetLimit::TargetLimit(int widest, int tallest) : widest(widest), tallest(tallest) {}

TargetLimit TargetLimit::ofDriver() {
    GLint textureSize = 0;
    GLint renderbufferSize = 0;
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSize);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbufferSize);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    // Colour texture and depth renderbuffer share the target's size, so the smaller maximum bounds
    // both sides.
    const int side = std::min(textureSize, renderbufferSize);
    return TargetLimit(std::min(side, viewport[0]), std::min(side, viewport[1]));
}

TargetLimit TargetLimit::within(const TargetLimit& other) const {
    return TargetLimit(std::min(widest, other.widest), std::min(tallest, other.tallest));
}

bool TargetLimit::holds(int width, int height) const {
    return width <= widest && height <= tallest;
}

glm::ivec2 TargetLimit::fit(int width, int height) const {
    if (holds(width, height)) {
        return glm::ivec2(width, height);
    }
    // Compared and scaled in 64 bits: a side times a limit overflows an int.
    const long long w = width;
    const long long h = height;
    // Compares w / widest with h / tallest, multiplied out to stay in integers. 4000 x 1000 within
    // 2000 x 1000 gives 4000000 >= 2000000: width 2000, height 1000 * 2000 / 4000 = 500.
    if (w * tallest >= h * widest) {
        return glm::ivec2(widest, static_cast<int>(std::max(1LL, h * widest / w)));
    }
    return glm::ivec2(static_cast<int>(std::max(1LL, w * tallest / h)), tallest);
}

} // namespace scene
} // namespace orvel
