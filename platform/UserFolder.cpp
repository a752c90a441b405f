/*
 * Builds file paths from environment variables and clears relative values from the environment,
 * both judging a value by its first character, so an empty one counts as relative.
 */
#include "platform/UserFolder.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

std::string userFile(const char* variable, const char* homeFallback, const std::string& name) {
    const char* base = std::getenv(variable);
    std::filesystem::path folder;
    if (base != nullptr && base[0] == '/') {
        folder = base;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        folder = std::filesystem::path(home) / homeFallback;
    } else {
        return "";
    }
    // With HOME=/home/a and fallback .local/share, x becomes /home/a/.local/share/lidorra/x; no
    // folder is created here.
    return (folder / "lidorra" / name).string();
}

void forgetRelativeUserFolders() {
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '/') {
            unsetenv(variable);
        }
    }
}

} // namespace platform
