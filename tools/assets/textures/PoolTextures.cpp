/*
 * Paints the surfaces of a pool by scaling u and v to tile units, where whole numbers are the
 * joints. The tile textures share grout() for the joints and tileColour() for the variation
 * between tiles, while the stone deck has finer joints of its own. The water has no grid and draws
 * bright lines from warped cell noise.
 */
#include "PoolTextures.h"

#include "Noise.h"
#include "PaintMath.h"

namespace assets {

using paint::rgb;
using paint::smooth;

namespace {

// How much of a tile cell is grout, as a fraction of the cell, on each side.
constexpr float kGroutWidth = 0.05f;

// Grout coverage at p in tile units (1 at the joints, 0 on the tile faces).
float grout(glm::vec2 p) {
    float edge = std::min(paint::fromWhole(p.x), paint::fromWhole(p.y));
    // Grout is full up to 0.03 of a cell from the joint and gone at 0.05. The neighbouring tile
    // adds the same on its side, so a joint is at most 0.1 of a cell wide.
    return 1.0f - smooth(kGroutWidth * 0.6f, kGroutWidth, edge);
}

// A tile's colour varies a little from tile to tile and across its face.
glm::vec3 tileColour(glm::vec3 colour, glm::vec2 p, int period, int seed) {
    glm::ivec2 cell = glm::ivec2(glm::floor(p));
    // The remainder gives the cell at `period` the shade of cell 0, so the pattern repeats there.
    // Negative cells would give negative remainders, so p should not go below 0.
    float shade = Noise::hash(cell.x % period, cell.y % period, 0, seed) - 0.5f;
    // Point and period are doubled together, which keeps the noise in step with the tiles.
    float mottle = Noise::fbm(p * 2.0f, period * 2, 3, seed + 1);
    return colour * (1.0f + 0.08f * shade + 0.03f * mottle);
}

} // namespace

Image PoolTextures::tiles(glm::vec3 colour, bool specular) {
    Image image(512, 512);
    image.paint(
        [=](float u, float v) {
            glm::vec2 p = glm::vec2(u, v) * 8.0f;
            float g = grout(p);
            // The specular map ignores `colour` and holds 0.7 on the tiles and 0.1 on the grout.
            // It uses the same g as the colour map, so the joints of the two line up.
            if (specular) {
                return rgb(glm::vec3(glm::mix(0.7f, 0.1f, g)));
            }
            return rgb(glm::mix(tileColour(colour, p, 8, 11), glm::vec3(0.86f, 0.88f, 0.86f), g));
        },
        2);
    return image;
}

Image PoolTextures::wallTiles() {
    Image image(512, 256);
    image.paint(
        [](float u, float v) {
            glm::vec2 p(u * 8.0f, v * 4.0f);
            // The colour changes at p.y = 2, which is a joint, so the grout hides the step between
            // the two colours.
            bool band = p.y >= 2.0f;
            glm::vec3 colour =
                band ? glm::vec3(0.08f, 0.22f, 0.55f) : glm::vec3(0.55f, 0.82f, 0.9f);
            glm::vec3 tile = tileColour(colour, p, 8, 13);
            return rgb(glm::mix(tile, glm::vec3(0.86f, 0.88f, 0.86f), grout(p)));
        },
        2);
    return image;
}

Image PoolTextures::deckStone() {
    Image image(512, 512);
    image.paint(
        [](float u, float v) {
            glm::vec2 p = glm::vec2(u, v) * 4.0f;
            glm::ivec2 cell = glm::ivec2(glm::floor(p));
            float shade = Noise::hash(cell.x % 4, cell.y % 4, 0, 21) - 0.5f;
            float grain = Noise::fbm(glm::vec2(u, v) * 16.0f, 16, 5, 22);
            // 512 is the image's side, so the casts pick one random value per texel; it has to
            // follow the size.
            float speck = Noise::hash(static_cast<int>(u * 512), static_cast<int>(v * 512), 3, 23);
            glm::vec3 stone = glm::vec3(0.86f, 0.79f, 0.66f) *
                              (1.0f + 0.07f * shade + 0.06f * grain + 0.05f * (speck - 0.5f));
            float edge = std::min(paint::fromWhole(p.x), paint::fromWhole(p.y));
            // A slab is 128 pixels wide, so the joint is solid for about 1 pixel on either side
            // and has faded out after 2.
            float joint = 1.0f - smooth(0.008f, 0.016f, edge);
            return rgb(glm::mix(stone, glm::vec3(0.45f, 0.42f, 0.38f), joint));
        },
        2);
    return image;
}

Image PoolTextures::water() {
    Image image(256, 256);
    image.paint(
        [](float u, float v) {
            glm::vec2 p = glm::vec2(u, v) * 6.0f;
            // Two seeds make the shifts in x and y independent, which bends the cell borders out
            // of their straight lines.
            glm::vec2 warp(Noise::fbm(glm::vec2(u, v) * 4.0f, 4, 3, 31),
                           Noise::fbm(glm::vec2(u, v) * 4.0f, 4, 3, 32));
            glm::vec2 f = Noise::cells(p + warp * 0.35f, 6, 33);
            // A line is bright where the two values from cells() are nearly equal and vanishes
            // once they differ by 0.12.
            float caustic = 1.0f - smooth(0.0f, 0.12f, f.y - f.x);
            float depth = Noise::fbm(glm::vec2(u, v) * 2.0f, 2, 3, 34);
            glm::vec3 base = glm::vec3(0.08f, 0.42f, 0.68f) * (1.0f + 0.12f * depth);
            return rgb(glm::mix(base, glm::vec3(0.62f, 0.9f, 1.0f), caustic * 0.55f));
        },
        2);
    return image;
}

} // namespace assets
