#include "platform/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {

// Writes all of `bytes`, resuming after a signal or a short write.
bool writeAll(int descriptor, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

std::string replaceFile(const std::string& path, const std::string& bytes) {
    const std::filesystem::path target(path);
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error) {
        return error.message();
    }
    std::string temporary = path + ".new-XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    ::fchmod(descriptor, 0644); // readable as files the player makes are
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    std::string problem = written ? "" : std::strerror(errno);
    if (::close(descriptor) != 0 && problem.empty()) {
        problem = std::strerror(errno);
    }
    if (problem.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        problem = std::strerror(errno);
    }
    if (!problem.empty()) {
        ::unlink(temporary.c_str());
        return problem;
    }
    flushFolderOf(path);
    return "";
}

void flushFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
#ifdef __EMSCRIPTEN__
    // A browser page keeps its files in memory: the page copies them to its lasting storage
    // (IndexedDB), where the next visit finds them.
    EM_ASM({
        if (Module["lidorraPersist"]) {
            Module["lidorraPersist"]();
        }
    });
#endif
}

} // namespace platform
