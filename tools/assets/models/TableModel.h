#pragma once

#include <string>

namespace assets {

// The round garden table and its parasol, two files in one folder. The table's origin is
// the game's world y 6 at a scale of 4: its top is at 0.075 (world 6.3) and its legs reach
// the deck at -1.125 (world 1.5). The parasol's origin is world y 1: its pole rises from
// the deck (0.125) through the table to the canopy's peak at 4.75 (world 20).
namespace TableModel {

void generate(const std::string& dataFolder);

} // namespace TableModel

} // namespace assets
