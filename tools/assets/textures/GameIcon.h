#pragma once

#include <string>

namespace assets {

class Image;

// The game's desktop icon: Sir Pelluric's orange head over the blue of the pool, on a
// rounded square with transparent corners.
class GameIcon {
  public:
    // Side of the icon in pixels.
    static constexpr int kSize = 256;

    // Writes Models/icon/lidorra.png (with alpha).
    static void generate(const std::string& dataFolder);
    // The icon's picture.
    static Image paint();
};

} // namespace assets
