#include "SkyGenerator.h"

#include "Image.h"
#include "ModelFolder.h"
#include "Noise.h"

namespace assets {

namespace {

// File suffix of each cube-map face, in face order +X, -X, +Y, -Y, +Z, -Z.
const char* const kFaceNames[6] = {"lf", "rt", "up", "dn", "ft", "bk"};
// The sun stands behind the game's lamp, seen from the pool.
const glm::vec3 kSunDirection = glm::normalize(glm::vec3(-20.0f, 30.0f, 15.0f));
const glm::vec3 kZenith(0.18f, 0.42f, 0.82f);
const glm::vec3 kHorizon(0.72f, 0.84f, 0.95f);
const glm::vec3 kGroundHaze(0.55f, 0.62f, 0.62f);
// Height of the cloud layer over the viewer, in units of the noise's feature size.
constexpr float kCloudHeight = 1.0f;

// Cloud cover in [0, 1] for an upward direction, from noise on a flat layer overhead.
float cloudCover(glm::vec3 d) {
    float up = std::max(d.y, 0.02f);
    glm::vec2 onLayer = glm::vec2(d.x, d.z) * (kCloudHeight / up);
    // The layer is sampled as a 3D noise slice so every direction has exactly one value.
    glm::vec3 p(onLayer.x * 1.3f, 0.37f, onLayer.y * 1.3f);
    float billow = Noise::fbm(p, 6, 201);
    float cover = glm::smoothstep(-0.08f, 0.4f, billow);
    // Fade the clouds into the haze near the horizon, where the layer is far away.
    return cover * glm::smoothstep(0.02f, 0.25f, d.y);
}

} // namespace

glm::vec3 SkyGenerator::direction(int face, float s, float t) {
    float sc = 2.0f * s - 1.0f, tc = 2.0f * t - 1.0f;
    switch (face) {
    case 0:
        return {1.0f, -tc, -sc};
    case 1:
        return {-1.0f, -tc, sc};
    case 2:
        return {sc, 1.0f, tc};
    case 3:
        return {sc, -1.0f, -tc};
    case 4:
        return {sc, -tc, 1.0f};
    default:
        return {-sc, -tc, -1.0f};
    }
}

glm::vec3 SkyGenerator::colour(glm::vec3 direction) {
    glm::vec3 d = glm::normalize(direction);
    float sunDot = glm::dot(d, kSunDirection);
    if (d.y < 0.0f) {
        // Below the horizon: haze darkening downwards (the garden hides most of it).
        return glm::mix(kHorizon, kGroundHaze, glm::smoothstep(0.0f, 0.3f, -d.y));
    }
    glm::vec3 sky = glm::mix(kHorizon, kZenith, std::pow(d.y, 0.55f));
    sky += glm::vec3(1.0f, 0.92f, 0.75f) * (0.25f * std::pow(std::max(sunDot, 0.0f), 24.0f) +
                                            0.9f * std::pow(std::max(sunDot, 0.0f), 600.0f));
    float cover = cloudCover(d);
    // Clouds are bright on top and grey underneath; thicker cover is darker.
    float billowShade = 0.5f + 0.5f * Noise::fbm(glm::vec3(d.x, d.y, d.z) * 9.0f, 3, 202);
    float shade = glm::mix(1.0f, 0.82f, glm::smoothstep(0.5f, 1.0f, cover) * billowShade);
    glm::vec3 cloud = glm::vec3(0.97f, 0.98f, 1.0f) * shade +
                      glm::vec3(0.03f, 0.02f, 0.0f) * std::max(sunDot, 0.0f);
    return glm::clamp(glm::mix(sky, cloud, cover), 0.0f, 1.0f);
}

void SkyGenerator::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/cubemap/clouds");
    for (int face = 0; face < 6; ++face) {
        Image image(kFaceSize, kFaceSize);
        // Image rows count from the bottom; GL's t counts from the top row.
        image.paint([face](float u, float v) {
            return glm::vec4(colour(direction(face, u, 1.0f - v)), 1.0f);
        });
        folder.saveImage(std::string("clouds_") + kFaceNames[face] + ".tga", image);
    }
}

} // namespace assets
