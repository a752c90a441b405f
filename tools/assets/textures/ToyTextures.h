#pragma once

#include "Image.h"

namespace assets {

// Bright plastic and rubber: the balls, the life preserver and the clock face.
class ToyTextures {
  public:
    // Six coloured gores from pole to pole with white caps, for a sphere's (u, v).
    static Image rainbowBall();
    // White dots spread evenly over a red sphere, round wherever they land.
    static Image polkaDotBall();
    // Red and white bands around a torus, u along the ring, v around the tube.
    static Image lifePreserver();
    // A white dial with hour and minute marks and hands at ten past ten, mapped flat.
    static Image clockFace();
};

} // namespace assets
