#pragma once

#include <string>

namespace platform {

// The game names its data files with Windows separators ("Shader\Water.frag",
// "Media\splash.mp3"). Returns the path with every backslash replaced by the native
// separator, so the same names resolve here. Doubled forward slashes are left as they
// are: the file system reads them as one.
std::string nativePath(const std::string& path);

} // namespace platform
