/*
 * Paints building surfaces from formulas over (u, v), one lambda per image. The house front and
 * the roof each paint a height image as well, which NormalMap::fromHeight turns into the second
 * half of the pair. Colour and height share the same layout, so relief and paint line up; a change
 * to one has to be made in the other. Wood, cloth and canopy are colour only.
 */
#include "BuildingTextures.h"

#include "Noise.h"
#include "NormalMap.h"
#include "PaintMath.h"

namespace assets {

using paint::rgb;
using paint::smooth;

namespace {

// Coverage of the rectangle [x0, x1] x [y0, y1] at p, with a soft edge.
float rectangle(glm::vec2 p, float x0, float x1, float y0, float y1) {
    // Each edge ramps over 0.008, about two texels of a 256-pixel image, centred on the given
    // coordinate. Multiplying the four ramps leaves full coverage only inside all four edges.
    const float soft = 0.004f;
    return smooth(x0 - soft, x0 + soft, p.x) * (1.0f - smooth(x1 - soft, x1 + soft, p.x)) *
           smooth(y0 - soft, y0 + soft, p.y) * (1.0f - smooth(y1 - soft, y1 + soft, p.y));
}

} // namespace

TexturePair BuildingTextures::houseFront() {
    // Window opening, its frame and the shutters beside it, in bay units.
    const float x0 = 0.34f, x1 = 0.66f, y0 = 0.3f, y1 = 0.8f, frame = 0.025f;
    auto plasterHeight = [](glm::vec2 p) { return 0.6f + 0.1f * Noise::fbm(p * 32.0f, 32, 3, 71); };
    Image height(256, 256);
    height.paint([&](float u, float v) {
        glm::vec2 p(u, v);
        float opening = rectangle(p, x0 + frame, x1 - frame, y0 + frame, y1 - frame);
        float h = plasterHeight(p);
        // The glass sinks to 0.3, below plaster at about 0.6, and the sill stands out at 0.9. The
        // opening is inset by the frame width, so the frame stays level with the wall.
        h = glm::mix(h, 0.3f, opening);
        float sill = rectangle(p, x0 - 0.03f, x1 + 0.03f, y0 - 0.04f, y0);
        return glm::vec4(glm::vec3(glm::mix(h, 0.9f, sill)), 1.0f);
    });
    Image colour(256, 256);
    colour.paint(
        [&](float u, float v) {
            glm::vec2 p(u, v);
            glm::vec3 plaster =
                glm::vec3(0.93f, 0.85f, 0.7f) * (1.0f + 0.05f * Noise::fbm(p * 8.0f, 8, 4, 72));
            float window = rectangle(p, x0, x1, y0, y1);
            float glass = rectangle(p, x0 + frame, x1 - frame, y0 + frame, y1 - frame);
            float bars =
                std::max(rectangle(p, 0.49f, 0.51f, y0, y1), rectangle(p, x0, x1, 0.59f, 0.61f));
            float shutter = std::max(rectangle(p, x0 - 0.15f, x0 - 0.01f, y0, y1),
                                     rectangle(p, x1 + 0.01f, x1 + 0.15f, y0, y1));
            float slats = 0.85f + 0.15f * smooth(0.3f, 0.5f, paint::fromWhole(v * 60.0f) * 2.0f);
            // The layers go on back to front: first the whole window in frame white, then glass
            // except where the bars run, then the shutters. Painting the glass before the white
            // would hide it.
            glm::vec3 c = glm::mix(plaster, glm::vec3(0.95f), window);
            // v - y0 runs from 0.025 to 0.475 over the glass, so it lightens upwards but stops
            // short of the pale colour.
            glm::vec3 glassColour =
                glm::mix(glm::vec3(0.12f, 0.2f, 0.3f), glm::vec3(0.45f, 0.6f, 0.75f), v - y0);
            c = glm::mix(c, glassColour, glass * (1.0f - bars));
            c = glm::mix(c, glm::vec3(0.2f, 0.45f, 0.3f) * slats, shutter);
            return rgb(c);
        },
        2);
    return {colour, NormalMap::fromHeight(height, 6.0f)};
}

TexturePair BuildingTextures::roofTiles() {
    auto tileHeight = [](float u, float v) {
        float row = v * 8.0f;
        // Odd rows move by half a tile, as in brickwork. Eight rows, an even number, let the
        // pattern carry on when the texture repeats.
        float shift = (static_cast<int>(std::floor(row)) % 2) * 0.5f;
        float across = paint::fract(u * 8.0f + shift);
        float curve = std::sin(across * paint::kPi);
        float overlap = paint::fract(row);
        // Half the height comes from the tile's round back and half from its rise along the row.
        // At u = 0.1, v = 0.2 the row is 1.6, across is 0.3, the curve is 0.81 and the overlap
        // 0.6, giving about 0.70.
        return 0.5f * curve + 0.5f * overlap;
    };
    Image height(256, 256);
    height.paint([&](float u, float v) { return glm::vec4(glm::vec3(tileHeight(u, v)), 1.0f); });
    Image colour(256, 256);
    colour.paint(
        [&](float u, float v) {
            float h = tileHeight(u, v);
            glm::ivec2 cell(static_cast<int>(u * 8.0f), static_cast<int>(v * 8.0f));
            float shade = Noise::hash(cell.x, cell.y, 0, 73) - 0.5f;
            glm::vec3 clay = glm::vec3(0.72f, 0.32f, 0.18f) * (1.0f + 0.15f * shade);
            // Low parts darken to 65 percent, so the gaps between tiles look shaded even without
            // lighting.
            return rgb(clay * (0.65f + 0.35f * h));
        },
        2);
    return {colour, NormalMap::fromHeight(height, 5.0f)};
}

Image BuildingTextures::wood() {
    Image image(256, 256);
    image.paint(
        [](float u, float v) {
            float warp = Noise::fbm(glm::vec2(u * 2.0f, v * 8.0f), 2, 3, 81);
            // The noise shifts the phase of 24 grain lines, which bends them instead of leaving
            // straight stripes.
            float grain = std::sin((v * 24.0f + warp * 2.0f) * paint::kTwoPi) * 0.5f + 0.5f;
            float fine = Noise::fbm(glm::vec2(u * 8.0f, v * 64.0f), 8, 2, 82);
            // The blend runs from 0.3 to 1, so the darkest brown is never shown pure.
            glm::vec3 colour = glm::mix(glm::vec3(0.45f, 0.27f, 0.13f),
                                        glm::vec3(0.62f, 0.4f, 0.22f), grain * 0.7f + 0.3f);
            return rgb(colour * (1.0f + 0.08f * fine));
        },
        2);
    return image;
}

Image BuildingTextures::stripedCloth() {
    Image image(256, 256);
    image.paint(
        [](float u, float v) {
            float stripe = paint::fract(u * 4.0f);
            bool blue = stripe < 0.5f;
            glm::vec3 colour = blue ? glm::vec3(0.1f, 0.35f, 0.7f) : glm::vec3(0.95f, 0.94f, 0.9f);
            // True where exactly one of the two threads is in its first half, which makes a
            // checkerboard. Half a thread period is 1/256, one texel, and the dark squares lose 5
            // percent.
            float weave = (paint::fract(u * 128.0f) < 0.5f) != (paint::fract(v * 128.0f) < 0.5f)
                              ? 1.0f
                              : 0.0f;
            return rgb(colour * (0.95f + 0.05f * weave));
        },
        2);
    return image;
}

Image BuildingTextures::canopy() {
    Image image(512, 128);
    image.paint(
        [](float u, float v) {
            float sector = u * 8.0f;
            // Eight sectors alternate in colour. The count must stay even, or two of the same
            // colour would meet where u wraps round.
            bool red = (static_cast<int>(sector) % 2) == 0;
            glm::vec3 colour = red ? glm::vec3(0.85f, 0.12f, 0.1f) : glm::vec3(0.97f, 0.95f, 0.9f);
            float seam = 1.0f - smooth(0.0f, 0.01f, paint::fromWhole(sector));
            float hem = smooth(0.05f, 0.0f, v);
            return rgb(colour * (1.0f - 0.2f * seam) * (1.0f - 0.15f * hem));
        },
        2);
    return image;
}

} // namespace assets
