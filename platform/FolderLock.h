#pragma once

#include <string>

namespace platform {

// An advisory lock on a folder (flock on the folder itself, so no lock file is ever left
// behind), held from construction to destruction: two games that take it around a
// read-change-write of a file in that folder never interleave. Games that do not take it are
// not held back. A folder that cannot be opened (or a file system without such locks) gives
// no lock, and the caller goes on without one: the lock guards against a rare race, never
// against the player's own use of the file.
class FolderLock {
  public:
    // Waits for the lock on the folder that holds `path` (the working folder for a bare name).
    explicit FolderLock(const std::string& path);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return descriptor >= 0; }

  private:
    int descriptor = -1; // owned; -1 without a lock
};

} // namespace platform
