#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int openRegularFile(const std::string& path, std::size_t limit, FileProblem* problem) {
    FileProblem ignored = FileProblem::None;
    FileProblem& why = problem != nullptr ? *problem : ignored;
    why = FileProblem::None;
    // O_NONBLOCK: opening a named pipe with no writer would wait for one forever.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        why = errno == ENOENT || errno == ENOTDIR ? FileProblem::Missing : FileProblem::Unreadable;
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        why = FileProblem::Unreadable;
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
    const int descriptor = openRegularFile(path, limit, &contents.problem);
    if (descriptor < 0) {
        return contents;
    }
    // The file may grow after the check: read one byte past the limit to see it.
    char buffer[65536];
    while (contents.bytes.size() <= limit) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            contents.problem = FileProblem::Unreadable;
            break;
        }
        if (got == 0) {
            break;
        }
        contents.bytes.append(buffer, static_cast<size_t>(got));
    }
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
