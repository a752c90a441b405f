/*
 * Computes repeatable noise from integer hashes of lattice points, with no stored state. Gradient
 * noise blends the values of the surrounding lattice corners, fbm adds layers of it, and cells
 * measures distances to hashed points. The tiling forms wrap only the coordinates given to the
 * hash, while distances use the unwrapped ones, so values run on smoothly across the border.
 */
#include "Noise.h"

#include <cmath>
#include <cstdint>

namespace assets {

namespace {

// Quintic fade curve: zero first and second derivatives at the lattice points.
float fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The remainder of a negative value is negative in C++, so it is moved up: wrap(-1, 4) is 3. The
// period must be positive.
int wrap(int value, int period) {
    int m = value % period;
    return m < 0 ? m + period : m;
}

// A unit gradient in the plane chosen by the hash of a lattice point.
glm::vec2 gradient2(int x, int y, int seed) {
    // The third coordinate is 0 here and 1 or 2 in cells, which keeps their draws apart under one
    // seed.
    float angle = Noise::hash(x, y, 0, seed) * 6.2831853f;
    return {std::cos(angle), std::sin(angle)};
}

// One of twelve edge directions of a cube, chosen by the hash of a lattice point.
glm::vec3 gradient3(int x, int y, int z, int seed) {
    static const glm::vec3 kDirections[12] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0},
                                              {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
                                              {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};
    int index = static_cast<int>(Noise::hash(x, y, z, seed) * 12.0f) % 12;
    return kDirections[index];
}

} // namespace

float Noise::hash(int x, int y, int z, int seed) {
    // Unsigned arithmetic is needed because these products overflow and must wrap.
    uint32_t h = static_cast<uint32_t>(seed) * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h = (h << 17) | (h >> 15);
    h ^= static_cast<uint32_t>(z) * 0x27D4EB2Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216;
    // converting all 32 bits could round up to 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

float Noise::perlin(glm::vec2 p, int period, int seed) {
    // Floor, unlike a cast, also works below zero: -0.25 gives base -1 and fraction 0.75.
    glm::vec2 base = glm::floor(p);
    glm::vec2 f = p - base;
    int x0 = static_cast<int>(base.x), y0 = static_cast<int>(base.y);
    float result[2][2];
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            glm::vec2 g = gradient2(wrap(x0 + i, period), wrap(y0 + j, period), seed);
            result[j][i] = glm::dot(g, f - glm::vec2(i, j));
        }
    }
    float u = fade(f.x), v = fade(f.y);
    float bottom = glm::mix(result[0][0], result[0][1], u);
    float top = glm::mix(result[1][0], result[1][1], u);
    // Plane noise from unit gradients peaks near 0.7071, so the square root of 2 stretches it to
    // about 1.
    return glm::clamp(glm::mix(bottom, top, v) * 1.41421356f, -1.0f, 1.0f);
}

float Noise::perlin(glm::vec3 p, int seed) {
    glm::vec3 base = glm::floor(p);
    glm::vec3 f = p - base;
    int x0 = static_cast<int>(base.x), y0 = static_cast<int>(base.y), z0 = static_cast<int>(base.z);
    float corners[8];
    for (int k = 0; k < 8; ++k) {
        // The bits of k pick the corner: k = 5 is i = 1, j = 0, l = 1. The mixes below rely on
        // this order.
        int i = k & 1, j = (k >> 1) & 1, l = (k >> 2) & 1;
        corners[k] = glm::dot(gradient3(x0 + i, y0 + j, z0 + l, seed), f - glm::vec3(i, j, l));
    }
    float u = fade(f.x), v = fade(f.y), w = fade(f.z);
    float x00 = glm::mix(corners[0], corners[1], u), x10 = glm::mix(corners[2], corners[3], u);
    float x01 = glm::mix(corners[4], corners[5], u), x11 = glm::mix(corners[6], corners[7], u);
    return glm::clamp(glm::mix(glm::mix(x00, x10, v), glm::mix(x01, x11, v), w), -1.0f, 1.0f);
}

float Noise::fbm(glm::vec2 p, int period, int octaves, int seed) {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * perlin(p, period, seed + octave * 101);
        total += weight;
        p *= 2.0f;
        // The period doubles along with p, so each layer still repeats over the same original
        // distance.
        period *= 2;
        weight *= 0.5f;
    }
    // Layers seldom peak together, so the average is widened by 1.6 and may pass 1. At least one
    // octave is needed, or this divides zero by zero.
    return sum / total * 1.6f;
}

float Noise::fbm(glm::vec3 p, int octaves, int seed) {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * perlin(p, seed + octave * 101);
        total += weight;
        // The uneven factor and the shift keep the layers' lattice points, where the noise is
        // zero, from lining up.
        p = p * 2.03f + glm::vec3(17.1f, 3.7f, 9.2f);
        weight *= 0.5f;
    }
    return sum / total * 1.6f;
}

glm::vec2 Noise::cells(glm::vec2 p, int period, int seed) {
    glm::vec2 base = glm::floor(p);
    float nearest = 1e9f, second = 1e9f;
    // The nearest point may lie in a neighbouring cell, so all nine are searched.
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            int cx = static_cast<int>(base.x) + i, cy = static_cast<int>(base.y) + j;
            int hx = wrap(cx, period), hy = wrap(cy, period);
            glm::vec2 point =
                glm::vec2(cx, cy) + glm::vec2(hash(hx, hy, 1, seed), hash(hx, hy, 2, seed));
            float d = glm::length(point - p);
            // The old nearest moves down before it is replaced: distances 0.6, 0.3, 0.5 end as 0.3
            // and 0.5.
            if (d < nearest) {
                second = nearest;
                nearest = d;
            } else if (d < second) {
                second = d;
            }
        }
    }
    return {nearest, second};
}

} // namespace assets
