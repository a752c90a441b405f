#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int openRegularFile(const std::string& path, std::size_t limit, FileProblem* problem, int* error) {
    FileProblem ignored = FileProblem::None;
    FileProblem& why = problem != nullptr ? *problem : ignored;
    why = FileProblem::None;
    // O_NONBLOCK: opening a named pipe with no writer would wait for one forever.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        why = errno == ENOENT || errno == ENOTDIR ? FileProblem::Missing : FileProblem::Unreadable;
        if (error != nullptr) {
            *error = errno;
        }
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        why = FileProblem::Unreadable;
        if (error != nullptr) {
            *error = errno;
        }
    } else if (!S_ISREG(status.st_mode)) {
        why = FileProblem::NotRegular;
    } else if (static_cast<unsigned long long>(status.st_size) > limit) {
        why = FileProblem::TooLarge;
    } else {
        // A regular file never blocks, but readers expect an ordinary descriptor.
        const int flags = ::fcntl(descriptor, F_GETFL);
        if (flags == -1 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == -1) {
            why = FileProblem::Unreadable;
        }
    }
    if (why != FileProblem::None) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

FileContents readRegularFile(const std::string& path, std::size_t limit) {
    FileContents contents;
    const int descriptor = openRegularFile(path, limit, &contents.problem, &contents.error);
    if (descriptor < 0) {
        return contents;
    }
    // Room for what the file holds now, read straight into place: a file near the limit costs
    // its own size once, not the doubling of a growing string. The file may grow after the
    // check: at most one byte past the limit is read to see it.
    struct stat status {};
    const std::size_t expected =
        ::fstat(descriptor, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    contents.bytes.resize(std::min(expected, limit) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == contents.bytes.size()) {
            if (filled > limit) {
                break;
            }
            contents.bytes.resize(std::min(filled * 2, limit + 1));
        }
        const ssize_t got =
            ::read(descriptor, contents.bytes.data() + filled, contents.bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            contents.problem = FileProblem::Unreadable;
            contents.error = errno;
            break;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    contents.bytes.resize(filled);
    ::close(descriptor);
    if (contents.problem == FileProblem::None && contents.bytes.size() > limit) {
        contents.problem = FileProblem::TooLarge;
    }
    if (contents.problem != FileProblem::None) {
        contents.bytes.clear();
    }
    return contents;
}

} // namespace platform
