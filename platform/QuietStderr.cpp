/*
 * Points the standard error descriptor at /dev/null for the object's lifetime, then restores it
 * from a saved duplicate.
 */
#include "platform/QuietStderr.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

QuietStderr::QuietStderr() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) {
        return;
    }
    // Text still buffered goes out first, or it would be dropped too.
    std::fflush(stderr);
    savedStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (savedStderr >= 0) {
        dup2(nowhere, STDERR_FILENO);
    }
    close(nowhere);
}

QuietStderr::~QuietStderr() {
    if (savedStderr < 0) {
        return;
    }
    std::fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
}

} // namespace platform
