#pragma once

#include <string>

namespace assets {

// A yellow rubber duck in two files that join into one bird, both facing +X. The body's
// back is at 0.5 (its origin floats on the water); the head file's origin sits 0.9 above
// and 0.2 ahead of the body's, with the crown at 0.5, the neck reaching down into the
// body and the top still near 0.48 at 0.2 towards the beak, where a mouse perches.
namespace DuckModel {

void generate(const std::string& dataFolder);

} // namespace DuckModel

} // namespace assets
