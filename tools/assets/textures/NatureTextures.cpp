/*
 * Paints plant and ground textures from periodic patterns and noise. The bark and the leaf are
 * single colour images, and the leaf also carries its outline in the alpha. Grass and hedge first
 * paint a height image, colour the surface from that height so that low places are darker, and
 * then derive the normal map from it, so shading and relief agree.
 */
#include "NatureTextures.h"

#include "Noise.h"
#include "NormalMap.h"
#include "PaintMath.h"

namespace assets {

using paint::rgb;
using paint::smooth;

Image NatureTextures::palmBark() {
    Image image(256, 256);
    image.paint(
        [](float u, float v) {
            // Four rings per repeat, each a ridge with a dark scar below it.
            float ring =
                paint::fract(v * 4.0f + 0.08f * Noise::perlin(glm::vec2(u * 6.0f, v), 6, 41));
            // The ridge climbs slowly until ring = 0.7 and drops between 0.85 and 1, so the dark
            // scar sits where one ring ends and the next begins.
            float ridge = smooth(0.0f, 0.7f, ring) * (1.0f - smooth(0.85f, 1.0f, ring));
            float fibre = Noise::fbm(glm::vec2(u * 32.0f, v * 4.0f), 32, 3, 42);
            glm::vec3 light(0.62f, 0.52f, 0.4f), dark(0.3f, 0.23f, 0.17f);
            // The mix starts at 0.35, so even a scar keeps some of the light colour.
            glm::vec3 colour = glm::mix(dark, light, 0.35f + 0.65f * ridge);
            return rgb(colour * (1.0f + 0.12f * fibre));
        },
        2);
    return image;
}

Image NatureTextures::palmLeaf() {
    Image image(256, 256);
    image.paint(
        [](float u, float v) {
            float across = std::abs(u - 0.5f) * 2.0f; // 0 on the midrib, 1 at the edge
            float rib = 1.0f - smooth(0.03f, 0.05f, across);
            // Leaflets slant out from the midrib towards the tip; they are shorter near
            // the stem and the tip and taper to a point.
            float reach = 0.95f * std::sin(paint::kPi * std::pow(v, 0.8f));
            // reach is 0 at v = 0, and the lower limit avoids dividing by it. There across = 0.1
            // gives along = 100, so no leaflet is drawn and only the midrib remains.
            float along = across / std::max(reach, 1e-3f);
            // phase is 0 on a leaflet's fold, with 18 folds along v. The across term gives the
            // slant: the fold that leaves the midrib at v = 0.5 would meet the edge at (9 + 2.5) /
            // 18, about 0.64.
            float phase = paint::fromWhole(v * 18.0f - across * 2.5f);
            // Half the leaflet's width in units of phase, narrowing from 0.3 at the midrib to 0.06
            // at the tip.
            float width = 0.3f * (1.0f - 0.8f * along);
            float leaflet = (1.0f - smooth(width - 0.04f, width + 0.04f, phase)) *
                            (1.0f - smooth(0.97f, 1.0f, along));
            // The maximum joins the two shapes, so the midrib stays solid across the gaps between
            // leaflets.
            float alpha = std::max(rib, leaflet);
            float tone = Noise::fbm(glm::vec2(u * 4.0f, v * 8.0f), 4, 3, 43);
            glm::vec3 green = glm::vec3(0.2f, 0.5f, 0.12f) * (1.0f + 0.15f * tone);
            // Darker along each leaflet's fold, drier towards the leaflet tips.
            glm::vec3 colour = glm::mix(green, green * 0.7f, smooth(0.0f, 0.3f, phase));
            colour =
                glm::mix(colour, glm::vec3(0.55f, 0.55f, 0.2f), smooth(0.7f, 1.0f, along) * 0.5f);
            // The rib colour goes on last, or the fold shading and the dry tint would show on the
            // midrib.
            colour = glm::mix(colour, glm::vec3(0.62f, 0.7f, 0.3f), rib);
            return glm::vec4(colour, alpha);
        },
        2);
    return image;
}

TexturePair NatureTextures::grass() {
    Image height(256, 256);
    height.paint([](float u, float v) {
        // Fine blades carry more of the height than the broad clumps, 0.35 against 0.15. Together
        // they stay within 0.5 either way of the middle while both noises stay within -1..1.
        float blades = Noise::fbm(glm::vec2(u * 64.0f, v * 64.0f), 64, 2, 51);
        float clumps = Noise::fbm(glm::vec2(u * 8.0f, v * 8.0f), 8, 3, 52);
        return glm::vec4(glm::vec3(0.5f + 0.35f * blades + 0.15f * clumps), 1.0f);
    });
    Image colour(256, 256);
    colour.paint([&height](float u, float v) {
        float h = height.sample(u, v).r;
        float patches = Noise::fbm(glm::vec2(u * 3.0f, v * 3.0f), 3, 3, 53);
        glm::vec3 green = glm::mix(glm::vec3(0.2f, 0.42f, 0.1f), glm::vec3(0.36f, 0.58f, 0.16f), h);
        green = glm::mix(green, glm::vec3(0.45f, 0.55f, 0.2f), smooth(0.3f, 0.8f, patches) * 0.4f);
        return rgb(green);
    });
    return {colour, NormalMap::fromHeight(height, 3.0f)};
}

TexturePair NatureTextures::hedge() {
    Image height(256, 256);
    height.paint([](float u, float v) {
        glm::vec2 leaves = Noise::cells(glm::vec2(u, v) * 24.0f, 24, 61);
        // A leaf is highest where leaves.x is 0 and has sunk to nothing at 0.6.
        float leaf = 1.0f - smooth(0.0f, 0.6f, leaves.x);
        float depth = Noise::fbm(glm::vec2(u, v) * 6.0f, 6, 3, 62);
        // With depth at 0 the height runs from 0.3 between leaves to 0.85 on top of one.
        return glm::vec4(glm::vec3(0.55f * leaf + 0.3f + 0.2f * depth), 1.0f);
    });
    Image colour(256, 256);
    colour.paint([&height](float u, float v) {
        float h = height.sample(u, v).r;
        // The casts give one tint to each square of a 24 x 24 grid. The squares match the leaf
        // pattern in scale but do not follow its outlines.
        float tint = Noise::hash(static_cast<int>(u * 24.0f), static_cast<int>(v * 24.0f), 0, 63);
        glm::vec3 leaf = glm::mix(glm::vec3(0.06f, 0.2f, 0.05f), glm::vec3(0.22f, 0.45f, 0.14f), h);
        return rgb(leaf * (0.9f + 0.2f * tint));
    });
    return {colour, NormalMap::fromHeight(height, 4.0f)};
}

} // namespace assets
