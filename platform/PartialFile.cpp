#include "platform/PartialFile.h"

#include "platform/FolderLock.h"
#include "platform/ReplaceFile.h"
#include "platform/ShownText.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Tries this many names before giving up: each is taken only when some other file has it.
constexpr int kNameAttempts = 100;
// ".partial-" and six letters.
constexpr std::size_t kSuffixLength = sizeof ".partial-" - 1 + 6;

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

std::string PartialFile::namePrefix(const std::string& target) {
    const std::filesystem::path path(target);
    const std::string folder = path.parent_path().string();
    std::string name = path.filename().string();
    long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (longest <= static_cast<long>(kSuffixLength)) {
        longest = 255; // unknown: the common limit
    }
    const std::size_t room = static_cast<std::size_t>(longest) - kSuffixLength;
    if (name.size() > room) {
        // Cut where no character of a UTF-8 name is cut in two.
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0u) == 0x80u) {
            --cut;
        }
        name.resize(cut);
    }
    return (folder.empty() ? name : (path.parent_path() / name).string()) + ".partial-";
}

std::unique_ptr<PartialFile> PartialFile::create(const std::string& target, std::string& problem) {
    problem = targetProblem(target);
    if (!problem.empty()) {
        return nullptr;
    }
    const std::string prefix = namePrefix(target);
    // Two games starting to record into one file at once: the second finds the first's file.
    const FolderLock folderLock(target);
    std::string busy;
    const std::vector<std::string> left = findEarlier(prefix, busy);
    if (!busy.empty()) {
        problem = "another game is recording into it, in " + shownPath(busy);
        return nullptr;
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string temporary = prefix + randomSuffix();
        // O_EXCL with O_CREAT never opens what is already there, a link least of all.
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            // Held while this game records: another game sees the file is in use.
            ::flock(descriptor, LOCK_EX | LOCK_NB);
            auto file =
                std::unique_ptr<PartialFile>(new PartialFile(target, temporary, descriptor));
            file->earlier = left;
            return file;
        }
        if (errno != EEXIST) {
            problem = std::strerror(errno);
            return nullptr;
        }
    }
    problem = "no temporary name is free beside it";
    return nullptr;
}

std::vector<std::string> PartialFile::findEarlier(const std::string& prefix, std::string& busy) {
    const std::filesystem::path prefixPath(prefix);
    const std::string start = prefixPath.filename().string();
    const std::filesystem::path folder =
        prefixPath.has_parent_path() ? prefixPath.parent_path() : std::filesystem::path(".");
    std::vector<std::pair<std::int64_t, std::string>> found; // modified (ns), path
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() != start.size() + kSuffixLength - (sizeof ".partial-" - 1) ||
            name.compare(0, start.size(), start) != 0) {
            continue;
        }
        const std::string path = entry->path().string();
        const int descriptor =
            ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (descriptor < 0) {
            continue;
        }
        struct stat status {};
        const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
        const bool inUse =
            regular && ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(descriptor);
        if (inUse) {
            busy = path;
        } else if (regular) {
            found.emplace_back(static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 +
                                   status.st_mtim.tv_nsec,
                               path);
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (const auto& [modified, path] : found) {
        paths.push_back(path);
    }
    return paths;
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
        restoreLastFlush();
        return false;
    }
    const long long before = written + tailSize;
    written += static_cast<long long>(pending.size());
    tailSize = static_cast<long long>(tail.size());
    lastTail = tail;
    pending.clear();
    // A shorter tail than the last one leaves bytes of the old one behind.
    if (written + tailSize < before &&
        ::ftruncate(descriptor, static_cast<off_t>(written + tailSize)) != 0) {
        failure = std::strerror(errno);
        return false;
    }
    return true;
}

bool PartialFile::restoreLastFlush() {
    // The last tail again where the failed write began over it, then the file cut back after
    // it. The tail goes where it stood before, so it needs no room the disk or the file-size
    // limit lacks.
    return writeAllAt(descriptor, lastTail, static_cast<off_t>(written)) &&
           ::ftruncate(descriptor, static_cast<off_t>(written + tailSize)) == 0;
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
