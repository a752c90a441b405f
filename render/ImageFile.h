#pragma once

#include <string>

struct FIBITMAP;

namespace orvel {
namespace scene {

// No image of the game is larger on a side than this (the largest it ships has 512 pixels).
// Without it, a damaged file of a few bytes could claim up to the driver's limit and make
// the game decode and upload gigabytes: 16384 x 16384 pixels, the software driver's limit,
// are 1 GiB at 32 bits, and held three times over (decoded, converted, uploaded).
constexpr int kLargestImageSide = 4096;

// Decodes the image in `name` (Windows separators allowed: the name turns native here, and
// messages name the file looked for) into 32 bits a pixel (blue, green, red, alpha in memory,
// bottom row first, as FreeImage keeps them). Returns null when the file cannot be read, or when
// its header gives a width or height above `maxSide` (the driver's limit) or kLargestImageSide
// pixels: that is checked before a pixel is decoded, so a small file that claims a huge size
// costs nothing. `problem` then says why, naming the file. The caller unloads the result.
FIBITMAP* loadImage32(const std::string& name, int maxSide, std::string& problem);

} // namespace scene
} // namespace orvel
