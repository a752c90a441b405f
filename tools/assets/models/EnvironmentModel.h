#pragma once

#include <string>

namespace assets {

// The garden around the pool, in the same frame (raised by 2 in the game): lawn at -0.5
// (world 1.5) from the deck's edge at 60 out to 250, a clipped hedge around the garden,
// houses with tiled roofs beyond it and round trees, so every view ends in scenery.
namespace EnvironmentModel {

void generate(const std::string& dataFolder);

} // namespace EnvironmentModel

} // namespace assets
