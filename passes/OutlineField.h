#pragma once

#include <cstdint>
#include <vector>

namespace orvel {
namespace scene {

// What the text program needs to draw a glyph and its dark outline with one texture read a
// fragment, worked out once when the glyph is cached: three bytes a texel over the glyph's
// bitmap grown by `padding` texels on every side.
//   red:   the glyph's coverage, as rasterised;
//   green: the distance from the texel to the glyph's edge, in texels, as a share of `reach`
//          (0 on the ink, 255 at `reach` or further);
//   blue:  255 where the texel lies in a counter (the hole of an O, a 6 or an A, closed off
//          from the space around the glyph), 0 elsewhere: the outline stays out of counters,
//          so small letters keep them open.
struct OutlineField {
    // Builds the field of a `width` x `rows` coverage bitmap (one byte a texel, rows top
    // down, `pitch` bytes apart) whose distances reach `reach` texels.
    static OutlineField of(const std::uint8_t* coverage, int width, int rows, int pitch,
                           float reach);

    // The texels around the ink for an outline of `reach` texels and the soft texel beyond.
    static int paddingFor(float reach);

    // Coverage from which a texel counts as ink when distances are measured: where the
    // outline has always turned solid.
    static constexpr float kInkCoverage = 0.25f;
    // Coverage below which a texel is open space, through which the space around the glyph
    // reaches into a hole; a hole it does not reach is a counter.
    static constexpr float kOpenCoverage = 0.5f;

    int width = 0; // texels, padding included
    int rows = 0;
    int padding = 0;
    float reach = 0.0f;               // texels: the distance green 255 stands for
    std::vector<std::uint8_t> texels; // rgb, rows top down

    // The channels of the texel at column `x`, row `y` (padding included).
    std::uint8_t coverageAt(int x, int y) const { return texels[index(x, y)]; }
    std::uint8_t distanceAt(int x, int y) const { return texels[index(x, y) + 1]; }
    bool inCounter(int x, int y) const { return texels[index(x, y) + 2] != 0; }

  private:
    std::size_t index(int x, int y) const {
        return 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x));
    }
};

} // namespace scene
} // namespace orvel
