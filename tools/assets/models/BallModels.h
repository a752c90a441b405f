#pragma once

#include <string>

namespace assets {

// The two floating balls: spheres of radius 1 about the origin, half under the water.
namespace BallModels {

// Writes rainbowBall.obj and polkaDotBall.obj with their textures.
void generate(const std::string& dataFolder);

} // namespace BallModels

} // namespace assets
