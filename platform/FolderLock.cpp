#include "platform/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FolderLock::FolderLock(const std::string& path) {
#ifndef __EMSCRIPTEN__
    // A browser page is the only game using its files: there is nothing to lock against.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    int locked = -1;
    do {
        locked = ::flock(descriptor, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(descriptor);
        descriptor = -1;
    }
#else
    (void)path;
#endif
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) {
        // Closing the last descriptor of the open folder lets go of the lock.
        ::close(descriptor);
    }
}

} // namespace platform
