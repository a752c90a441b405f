#pragma once

#include <cmath>
#include <glm/glm.hpp>

// Small helpers shared by the texture painters.
namespace assets::paint {

constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.28318531f;

// An opaque colour from 0..1 components.
inline glm::vec4 rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}
inline glm::vec4 rgb(glm::vec3 c) {
    return {c, 1.0f};
}

// 0 below `edge0`, 1 above `edge1`, smooth in between.
inline float smooth(float edge0, float edge1, float x) {
    return glm::smoothstep(edge0, edge1, x);
}

// Fractional part, always in [0, 1).
inline float fract(float x) {
    return x - std::floor(x);
}

// Distance of x from the nearest whole number, in [0, 0.5].
inline float fromWhole(float x) {
    return std::abs(x - std::round(x));
}

// Direction on the unit sphere for texture coordinates of Shapes::ellipsoid.
inline glm::vec3 sphereDirection(float u, float v) {
    float theta = kTwoPi * u, phi = kPi * (v - 0.5f);
    return {std::cos(phi) * std::cos(theta), std::sin(phi), -std::cos(phi) * std::sin(theta)};
}

} // namespace assets::paint
