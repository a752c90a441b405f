#pragma once

#include <string>

namespace assets {

// A plump red heart (two teardrops leaning apart from a shared tip) standing upright, facing +Z,
// from y = -1/3 (its tip) to 1/3; at the game's scale of 1.5 it is one world unit tall and its tip
// touches the platform.
namespace HeartModel {

void generate(const std::string& dataFolder);

} // namespace HeartModel

} // namespace assets
