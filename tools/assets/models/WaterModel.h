#pragma once

#include <string>

namespace assets {

// The pool's water: a finely divided square from -1 to 1 in x and z at y = 0, facing up.
namespace WaterModel {

void generate(const std::string& dataFolder);

} // namespace WaterModel

} // namespace assets
