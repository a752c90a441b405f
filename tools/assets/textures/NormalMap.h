#pragma once

#include "Image.h"

namespace assets {

// Turns height fields into tangent-space normal maps: x along +u, y along +v, z out of
// the surface, each stored as 0.5 + 0.5 * component.
class NormalMap {
  public:
    // Normals of the height in the red channel of `height` (which repeats at its edges);
    // `strength` is the slope, per pixel, of a height step of 1.
    static Image fromHeight(const Image& height, float strength);
    // A map whose every normal points straight out of the surface.
    static Image flat(int size = 4);
};

} // namespace assets
