/*
 * Paints the colour and normal maps of two fur coats and a flat picture of an eye. Each coat first
 * fills a height image with streaky noise, then paints a colour image that reads the height back
 * so that raised hairs come out lighter, and last turns the same height into the normal map. The
 * height has to be complete before the colour is painted, because the colour lambda looks into it
 * by reference.
 */
#include "FurTextures.h"

#include "Noise.h"
#include "NormalMap.h"
#include "PaintMath.h"

namespace assets {

using paint::rgb;
using paint::smooth;

namespace {

// Fine hairs running along v: streaky noise, stretched along the hair.
float hair(float u, float v, int seed) {
    return Noise::fbm(glm::vec2(u * 96.0f, v * 12.0f), 96, 3, seed);
}

// How much of the pale underside shows at u (1 straight underneath).
float underside(float u) {
    // The sine is -1 at u = 0.75, so the negated value 1 lies beyond 0.85 and the pale colour is
    // full; on the back, at u = 0.25, it is -1 and none shows.
    return smooth(0.45f, 0.85f, -std::sin(paint::kTwoPi * u));
}

} // namespace

TexturePair FurTextures::cat() {
    Image height(512, 512);
    height.paint(
        [](float u, float v) { return glm::vec4(glm::vec3(0.5f + 0.5f * hair(u, v, 91)), 1.0f); });
    Image colour(512, 512);
    colour.paint([&height](float u, float v) {
        // The factor 512 is the side of the height image and has to change with it. u and v must
        // stay below 1, or the index would fall one past the last texel.
        float h = height.at(static_cast<int>(u * 512), static_cast<int>(v * 512)).r;
        float up = std::sin(paint::kTwoPi * u); // 1 on the back, -1 underneath
        // Broad wavy bands across the back that break up and fade down the flanks.
        float wobble = 0.25f * Noise::fbm(glm::vec2(u * 4.0f, v * 4.0f), 4, 3, 92);
        // Six rings per repeat: a whole number, so the sine ends v in the phase it began with. The
        // up term shifts the rings by as much as 0.12 of a ring between back and belly, which
        // bends them.
        float ring = std::sin((v * 6.0f + wobble + 0.12f * up) * paint::kTwoPi);
        float broken = 0.5f + 0.5f * Noise::fbm(glm::vec2(u * 8.0f, v * 16.0f), 8, 2, 93);
        // The factors multiply, so no stripe shows where up is below -0.5, however strong the ring
        // is there.
        float stripe = smooth(0.1f, 0.6f, ring) * smooth(-0.5f, 0.6f, up) * (0.6f + 0.4f * broken);
        glm::vec3 flank(0.95f, 0.6f, 0.27f), back(0.85f, 0.45f, 0.14f), dark(0.55f, 0.24f, 0.06f);
        glm::vec3 cream(0.98f, 0.9f, 0.76f);
        glm::vec3 c = glm::mix(flank, back, smooth(0.0f, 1.0f, up));
        c = glm::mix(c, dark, stripe);
        // The cream goes on after the stripes, so it covers any that reach the underside.
        c = glm::mix(c, cream, underside(u));
        return rgb(c * (0.82f + 0.3f * h));
    });
    return {colour, NormalMap::fromHeight(height, 2.5f)};
}

TexturePair FurTextures::mouse() {
    Image height(256, 256);
    height.paint([](float u, float v) {
        return glm::vec4(
            glm::vec3(0.5f + 0.5f * Noise::fbm(glm::vec2(u * 64.0f, v * 8.0f), 64, 3, 93)), 1.0f);
    });
    Image colour(256, 256);
    colour.paint([&height](float u, float v) {
        float h = height.at(static_cast<int>(u * 256), static_cast<int>(v * 256)).r;
        float tone = Noise::fbm(glm::vec2(u * 4.0f, v * 4.0f), 4, 3, 94);
        glm::vec3 fur = glm::vec3(0.5f, 0.43f, 0.36f) * (1.0f + 0.08f * tone);
        glm::vec3 c = glm::mix(fur, glm::vec3(0.78f, 0.72f, 0.64f), underside(u));
        return rgb(c * (0.8f + 0.35f * h));
    });
    return {colour, NormalMap::fromHeight(height, 2.0f)};
}

Image FurTextures::catEye() {
    Image image(64, 64);
    image.paint(
        [](float u, float v) {
            glm::vec2 p = glm::vec2(u, v) * 2.0f - 1.0f;
            float r = glm::length(p);
            glm::vec3 iris =
                glm::mix(glm::vec3(0.55f, 0.75f, 0.15f), glm::vec3(0.3f, 0.5f, 0.05f), r);
            // Scaling p by (4, 1.1) turns the circle into a slit: it ends at 0.25 of the half
            // width but at about 0.91 of the half height.
            float pupil = 1.0f - smooth(0.9f, 1.0f, glm::length(p * glm::vec2(4.0f, 1.1f)));
            glm::vec3 c = glm::mix(iris, glm::vec3(0.02f), pupil);
            // The highlight is mixed in last, so it lies over iris and pupil alike.
            float shine = 1.0f - smooth(0.08f, 0.14f, glm::length(p - glm::vec2(-0.3f, 0.35f)));
            return rgb(glm::mix(c, glm::vec3(1.0f), shine));
        },
        2);
    return image;
}

} // namespace assets
