#pragma once

#include <string>

namespace platform {

// The game's file `name` in a user folder of the XDG base directory rules: under the
// absolute path in `variable` (e.g. "XDG_DATA_HOME"), else under `$HOME/homeFallback` (e.g.
// ".local/share"), in the folder "lidorra". A relative value is invalid and ignored, as the
// rules say. Empty when neither is set: nothing is kept.
std::string userFile(const char* variable, const char* homeFallback, const std::string& name);

} // namespace platform
