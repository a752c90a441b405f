#pragma once

#include "Image.h"

namespace assets {

// The pool: tiled basin, stone deck and water. All repeat without seams.
class PoolTextures {
  public:
    // 8 x 8 square tiles of `colour` with light grout; a specular map to match when
    // `specular` is set.
    static Image tiles(glm::vec3 colour, bool specular = false);
    // Wall tiles: 8 across, 4 up, the upper two rows a dark blue band at the water line.
    static Image wallTiles();
    // 4 x 4 sandstone slabs with dark joints.
    static Image deckStone();
    // Blue water with bright caustic lines.
    static Image water();
};

} // namespace assets
