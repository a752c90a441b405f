#include "platform/PartialFile.h"

#include "platform/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Tries this many names before giving up: each is taken only when some other file has it.
constexpr int kNameAttempts = 100;

// Six random letters and digits, for a temporary name no other run picks.
std::string randomSuffix() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::random_device device;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
    std::string suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += kLetters[pick(device)];
    }
    return suffix;
}

// Writes all of `bytes` at `offset`, resuming after a signal or a short write. False with
// errno set on failure.
bool writeAllAt(int descriptor, const std::string& bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::pwrite(descriptor, bytes.data() + done, bytes.size() - done,
                                       offset + static_cast<off_t>(done));
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            if (wrote == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Why `target` cannot be replaced by a file of ours, or an empty string when it can (it is
// a regular file, or there is nothing by that name yet).
std::string targetProblem(const std::string& target) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0) {
        return errno == ENOENT ? "" : std::strerror(errno);
    }
    if (S_ISLNK(status.st_mode)) {
        return "it is a symbolic link";
    }
    if (S_ISDIR(status.st_mode)) {
        return std::strerror(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        return "it is not a regular file";
    }
    return "";
}

} // namespace

std::unique_ptr<PartialFile> PartialFile::create(const std::string& target, std::string& problem) {
    problem = targetProblem(target);
    if (!problem.empty()) {
        return nullptr;
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string temporary = target + ".partial-" + randomSuffix();
        // O_EXCL with O_CREAT never opens what is already there, a link least of all.
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            return std::unique_ptr<PartialFile>(new PartialFile(target, temporary, descriptor));
        }
        if (errno != EEXIST) {
            problem = std::strerror(errno);
            return nullptr;
        }
    }
    problem = "no temporary name is free beside it";
    return nullptr;
}

PartialFile::PartialFile(std::string target, std::string temporary, int descriptor)
    : target(std::move(target)), temporary(std::move(temporary)), descriptor(descriptor) {}

PartialFile::~PartialFile() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

void PartialFile::append(const std::string& bytes) {
    pending += bytes;
}

bool PartialFile::flush(const std::string& tail) {
    if (descriptor < 0 || !failure.empty()) {
        return false;
    }
    // One write from the end of the body: a kill between two flushes finds the file whole.
    const std::string bytes = pending + tail;
    if (!writeAllAt(descriptor, bytes, static_cast<off_t>(written))) {
        failure = std::strerror(errno);
        return false;
    }
    const long long before = written + tailSize;
    written += static_cast<long long>(pending.size());
    tailSize = static_cast<long long>(tail.size());
    pending.clear();
    // A shorter tail than the last one leaves bytes of the old one behind.
    if (written + tailSize < before &&
        ::ftruncate(descriptor, static_cast<off_t>(written + tailSize)) != 0) {
        failure = std::strerror(errno);
        return false;
    }
    return true;
}

std::string PartialFile::complete(const std::string& tail) {
    if (descriptor < 0) {
        return "the file is closed";
    }
    flush(tail);
    if (failure.empty() && ::fsync(descriptor) != 0) {
        failure = std::strerror(errno);
    }
    if (::close(descriptor) != 0 && failure.empty()) {
        failure = std::strerror(errno);
    }
    descriptor = -1;
    if (failure.empty() && std::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = std::strerror(errno);
    }
    if (!failure.empty()) {
        return failure;
    }
    flushFolderOf(target);
    return "";
}

void PartialFile::discard() {
    if (descriptor < 0) {
        return; // completed, or discarded already
    }
    ::close(descriptor);
    descriptor = -1;
    ::unlink(temporary.c_str());
}

} // namespace platform
