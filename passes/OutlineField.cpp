#include "passes/OutlineField.h"

#include <algorithm>
#include <cmath>

namespace orvel {
namespace scene {

namespace {

constexpr float kFullByte = 255.0f;

// An ink texel on the glyph's edge: where the outline is measured from.
struct EdgeTexel {
    int x;
    int y;
    // How far beyond the texel's centre its coverage, fading linearly to the open texel next
    // to it, still reaches kInkCoverage: a texel half covered puts the edge half a texel out.
    float beyond;
};

} // namespace

int OutlineField::paddingFor(float reach) {
    return static_cast<int>(std::ceil(reach)) + 1;
}

OutlineField OutlineField::of(const std::uint8_t* coverage, int inkWidth, int inkRows, int pitch,
                              float fieldReach) {
    OutlineField field;
    field.reach = fieldReach;
    field.padding = paddingFor(fieldReach);
    field.width = inkWidth + 2 * field.padding;
    field.rows = inkRows + 2 * field.padding;
    const int w = field.width;
    const int h = field.rows;
    const int pad = field.padding;
    std::vector<float> cover(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f);
    auto at = [w](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
               static_cast<std::size_t>(x);
    };
    for (int y = 0; y < inkRows; ++y) {
        for (int x = 0; x < inkWidth; ++x) {
            cover[at(x + pad, y + pad)] =
                static_cast<float>(
                    coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) +
                             static_cast<std::size_t>(x)]) /
                kFullByte;
        }
    }

    // The ink's edge: ink texels with open space on a side.
    std::vector<EdgeTexel> edge;
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            const float c = cover[at(x, y)];
            if (c < kInkCoverage) {
                continue;
            }
            const bool open =
                cover[at(x - 1, y)] < kInkCoverage || cover[at(x + 1, y)] < kInkCoverage ||
                cover[at(x, y - 1)] < kInkCoverage || cover[at(x, y + 1)] < kInkCoverage;
            if (open) {
                edge.push_back({x, y, 1.0f - kInkCoverage / c});
            }
        }
    }

    // The space around the glyph, flooded in from the border through open texels (four
    // neighbours: a diagonal gap between two strokes does not open a counter).
    std::vector<bool> outside(cover.size(), false);
    std::vector<std::pair<int, int>> frontier;
    for (int x = 0; x < w; ++x) {
        frontier.emplace_back(x, 0);
        frontier.emplace_back(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        frontier.emplace_back(0, y);
        frontier.emplace_back(w - 1, y);
    }
    while (!frontier.empty()) {
        const auto [x, y] = frontier.back();
        frontier.pop_back();
        if (x < 0 || y < 0 || x >= w || y >= h || outside[at(x, y)] ||
            cover[at(x, y)] >= kOpenCoverage) {
            continue;
        }
        outside[at(x, y)] = true;
        frontier.emplace_back(x - 1, y);
        frontier.emplace_back(x + 1, y);
        frontier.emplace_back(x, y - 1);
        frontier.emplace_back(x, y + 1);
    }

    field.texels.assign(cover.size() * 3, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float c = cover[at(x, y)];
            float distance = 0.0f;
            if (c < kInkCoverage) {
                distance = fieldReach;
                for (const EdgeTexel& e : edge) {
                    const float dx = static_cast<float>(x - e.x);
                    const float dy = static_cast<float>(y - e.y);
                    // Only an edge texel within reach can come nearer than the reach.
                    if (std::abs(dx) > fieldReach + 1.0f || std::abs(dy) > fieldReach + 1.0f) {
                        continue;
                    }
                    distance = std::min(distance, std::sqrt(dx * dx + dy * dy) - e.beyond);
                }
                distance = std::clamp(distance, 0.0f, fieldReach);
            }
            std::uint8_t* texel = &field.texels[at(x, y) * 3];
            texel[0] = static_cast<std::uint8_t>(std::lround(c * kFullByte));
            texel[1] = static_cast<std::uint8_t>(std::lround(distance / fieldReach * kFullByte));
            texel[2] = !outside[at(x, y)] && c < kOpenCoverage ? 255 : 0;
        }
    }
    return field;
}

} // namespace scene
} // namespace orvel
