#pragma once

#include <string>

namespace assets {

// The swimming pool, in a frame the game raises by 2: a tiled basin whose water line is
// at -2 (world 0) inside |x|, |z| < 24, a rounded stone coping, a ladder, and the stone
// deck at -0.5 (world 1.5) from the basin's edge out to 60.
namespace PoolModel {

void generate(const std::string& dataFolder);

} // namespace PoolModel

} // namespace assets
