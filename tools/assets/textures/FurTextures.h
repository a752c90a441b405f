#pragma once

#include "Image.h"
#include "TexturePair.h"

namespace assets {

// Fur and eyes of the cat and the mouse. Fur maps take u around a body part (u = 0.75 is
// its underside) and v along it, and repeat in both directions.
class FurTextures {
  public:
    // Ginger tabby: orange with darker rings across v, a cream underside, fine hair.
    static TexturePair cat();
    // Grey-brown mouse fur with a paler underside.
    static TexturePair mouse();
    // A green cat's eye with a slit pupil, mapped flat with the pupil at (0.5, 0.5).
    static Image catEye();
};

} // namespace assets
