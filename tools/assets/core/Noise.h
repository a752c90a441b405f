#pragma once

#include <glm/glm.hpp>

namespace assets {

// Deterministic gradient and cellular noise. The 2D forms repeat with a whole-number
// period so the textures made from them tile without a seam.
class Noise {
  public:
    // A hash of three integers and a seed, uniform in [0, 1).
    static float hash(int x, int y, int z, int seed);

    // Gradient noise in [-1, 1] that repeats every `period` units in x and y.
    static float perlin(glm::vec2 p, int period, int seed);
    // Gradient noise in [-1, 1] over all of space (used for directions of the sky).
    static float perlin(glm::vec3 p, int seed);

    // Sum of `octaves` gradient-noise layers, each of double frequency and half weight,
    // normalised to about [-1, 1]; repeats every `period` units.
    static float fbm(glm::vec2 p, int period, int octaves, int seed);
    static float fbm(glm::vec3 p, int octaves, int seed);

    // Distances to the nearest and second nearest of one jittered point per unit cell,
    // repeating every `period` cells.
    static glm::vec2 cells(glm::vec2 p, int period, int seed);
};

} // namespace assets
