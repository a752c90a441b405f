#pragma once

#include <string>

namespace assets {

// A coconut palm about 30 units tall standing at the origin: a tapering trunk of radius
// about 0.5 that leans towards +X (the game turns the right-hand row around so both rows
// lean over the pool), a crown of drooping fronds and a few coconuts.
namespace PalmModel {

void generate(const std::string& dataFolder);

} // namespace PalmModel

} // namespace assets
