#pragma once

#include "Image.h"

namespace assets {

// A colour texture with the tangent-space normal map of the same surface.
struct TexturePair {
    Image colour;
    Image normal;
};

} // namespace assets
