#pragma once

#include "Image.h"
#include "TexturePair.h"

namespace assets {

// Plants and ground: palm bark and leaves, lawn and hedges.
class NatureTextures {
  public:
    // Grey-brown trunk with ring scars; u around the trunk, v up it.
    static Image palmBark();
    // A palm frond seen from above: u across it, v from stem to tip, with a pale midrib
    // and slanted leaflets; alpha is 0 in the gaps between the leaflets (cut out when drawn).
    static Image palmLeaf();
    // Short mown grass.
    static TexturePair grass();
    // Dense clipped hedge leaves.
    static TexturePair hedge();
};

} // namespace assets
