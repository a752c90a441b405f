#pragma once

#include "Image.h"
#include "TexturePair.h"

namespace assets {

// Houses and furniture: plaster with windows, roof tiles, wood, striped cloth.
class BuildingTextures {
  public:
    // One bay of a house front: warm plaster with a shuttered window in the middle;
    // repeats across (u) and from storey to storey (v).
    static TexturePair houseFront();
    // Rows of terracotta roof tiles running across u.
    static TexturePair roofTiles();
    // Oiled teak with the grain along u.
    static Image wood();
    // Wide blue and white stripes running along v.
    static Image stripedCloth();
    // Red and white sectors around an umbrella, u around it.
    static Image canopy();
};

} // namespace assets
