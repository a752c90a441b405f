/*
 * Turns backslashes in a copy of the path into forward slashes, leaving the caller's string
 * unchanged.
 */
#include "platform/DataPath.h"

#include <algorithm>

namespace platform {

std::string nativePath(const std::string& path) {
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

} // namespace platform
