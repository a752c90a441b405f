#pragma once

#include <string>

struct FIBITMAP;

namespace orvel {
namespace scene {

// Decodes the image in `file` into 32 bits a pixel (blue, green, red, alpha in memory, bottom
// row first, as FreeImage keeps them). Returns null when the file cannot be read, or when its
// header gives a width or height above `maxSide` pixels: that is checked before a pixel is
// decoded, so a small file that claims a huge size costs nothing. `problem` then says why,
// naming the file. The caller unloads the result.
FIBITMAP* loadImage32(const std::string& file, int maxSide, std::string& problem);

} // namespace scene
} // namespace orvel
