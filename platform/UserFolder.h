#pragma once

#include <string>

namespace platform {

// The game's file `name` in a user folder of the XDG base directory rules: under the
// absolute path in `variable` (e.g. "XDG_DATA_HOME"), else under `$HOME/homeFallback` (e.g.
// ".local/share"), in the folder "lidorra". A relative value is invalid and ignored, as the
// rules say. Empty when neither is set: nothing is kept.
std::string userFile(const char* variable, const char* homeFallback, const std::string& name);

// Unsets XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME and XDG_RUNTIME_DIR
// where they hold a relative path. The game ignores such a value, but the libraries it loads
// read these variables themselves (OpenAL Soft its configuration, Mesa its shader cache, the
// sound server's client its socket folder) and would make folders below the working folder. For the
// start of main, before any other thread runs: the environment is changed for the whole process.
void forgetRelativeUserFolders();

} // namespace platform
