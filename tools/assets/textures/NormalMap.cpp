/*
 * Converts heights to normals by comparing each texel's neighbours on both sides, wrapping round
 * at the borders so that a repeating height gives a repeating normal map.
 */
#include "NormalMap.h"

namespace assets {

Image NormalMap::fromHeight(const Image& height, float strength) {
    int w = height.width(), h = height.height();
    Image normals(w, h);
    // Adding w before the remainder keeps it from going negative: x = -1 in a width of 256 gives
    // 255. This covers the single step outside that the loop takes.
    auto heightAt = [&](int x, int y) { return height.at((x + w) % w, (y + h) % h).r; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float du = (heightAt(x + 1, y) - heightAt(x - 1, y)) * 0.5f * strength;
            float dv = (heightAt(x, y + 1) - heightAt(x, y - 1)) * 0.5f * strength;
            // The normal leans away from rising ground, hence the minus signs; level ground gives
            // (0, 0, 1).
            glm::vec3 n = glm::normalize(glm::vec3(-du, -dv, 1.0f));
            normals.at(x, y) = glm::vec4(n * 0.5f + 0.5f, 1.0f);
        }
    }
    return normals;
}

Image NormalMap::flat(int size) {
    return Image(size, size, glm::vec4(0.5f, 0.5f, 1.0f, 1.0f));
}

} // namespace assets
