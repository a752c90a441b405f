#pragma once

#include <string>

namespace platform {

// Prints `line` to standard output the first time it is reported and never again, so a
// damaged file that many objects share is named once. For problems the game goes on with.
void reportOnce(const std::string& line);

} // namespace platform
