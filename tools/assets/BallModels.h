#pragma once

#include <string>

namespace assets {

// The two floating balls: spheres of radius 1 about the origin, half under the water.
class BallModels {
  public:
    // Writes rainbowBall.obj and polkaDotBall.obj with their textures.
    static void generate(const std::string& dataFolder);
};

} // namespace assets
