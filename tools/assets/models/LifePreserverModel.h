#pragma once

#include <string>

namespace assets {

// A red and white ring lying flat: outer radius 1, top at 0.25, half under the water.
namespace LifePreserverModel {

void generate(const std::string& dataFolder);

} // namespace LifePreserverModel

} // namespace assets
