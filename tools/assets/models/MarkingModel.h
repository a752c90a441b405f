#pragma once

#include <string>

namespace assets {

// The marking a harmful mouse carries when the player asks for it: a white cross lying on its
// back and a black collar with white spikes, in the mouse's own space (the game draws it with
// the mouse's placement), so the kind of mouse shows in shape as well as in colour.
namespace MarkingModel {

void generate(const std::string& dataFolder);

} // namespace MarkingModel

} // namespace assets
