#pragma once

#include <string>

namespace assets {

class Image;

// The game's desktop icon: Sir Pelluric's orange head over the blue of the pool, on a
// rounded square with transparent corners.
class GameIcon {
  public:
    // Sides of the icon in pixels: the sizes desktops and software centres look for.
    static constexpr int kSizes[] = {48, 64, 128, 256};

    // Writes Models/icon/lidorra-<size>.png (with alpha) for each size.
    static void generate(const std::string& dataFolder);
    // The icon's picture, `size` pixels square, painted at that size (not scaled down).
    static Image paint(int size);
};

} // namespace assets
