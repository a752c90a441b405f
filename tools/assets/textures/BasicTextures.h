#pragma once

#include "Image.h"

namespace assets {

// Plain textures for parts of one colour.
class BasicTextures {
  public:
    // `colour` with a faint mottling of `variation` so the surface does not look flat.
    static Image solid(glm::vec3 colour, float variation = 0.04f, int size = 64, int seed = 1);
    // A specular map of one grey level.
    static Image level(float value, int size = 4);
};

} // namespace assets
