#pragma once

#include <string>

namespace assets {

// Sir Pelluric, a ginger tabby, in two files sharing one frame: the body (head, legs,
// paws at y = 0, facing +Z, about one unit long) and the tail, which leaves the rump and
// curls upwards. The tail swings about the vertical axis through the origin.
namespace CatModel {

void generate(const std::string& dataFolder);

} // namespace CatModel

} // namespace assets
