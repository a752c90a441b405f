#pragma once

#include <string>

namespace assets {

// A wooden sun lounger with a striped cushion, lying along z with its backrest raised at
// the -Z end. Its origin is 0.125 above the deck (the game places it at world y 1 with a
// scale of 4), so its legs stand on the deck and the cushion top is at 0.5 (world 3).
namespace DeckChairModel {

void generate(const std::string& dataFolder);

} // namespace DeckChairModel

} // namespace assets
