#pragma once

#include <memory>
#include <string>

namespace platform {

// A file written bit by bit while the game runs (a recording), that takes the place of its
// target only once it is complete. Until then its bytes live in a temporary file of their own
// beside the target ("<target>.partial-XXXXXX"), made by exclusive creation that follows no
// link, so the target is left as it was by a kill or a crash, and the temporary file keeps all
// that was flushed.
//
// The file is a body that only grows, followed by a closing tail that each flush replaces
// (a recording's end line): the body added since the last flush and the new tail go to the
// file in one write, so after every flush the file on disk is whole and readable.
class PartialFile {
  public:
    // Makes the temporary file beside `target`. A target that exists and is not a regular
    // file (a folder, a symbolic link, a named pipe, a device) is refused, as is a folder
    // that is missing or cannot be written: then nothing, and `problem` says why in a few
    // words ("Is a directory").
    static std::unique_ptr<PartialFile> create(const std::string& target, std::string& problem);
    // Without complete(), closes the temporary file and leaves it where it is.
    ~PartialFile();

    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    // Adds `bytes` to the body; they reach the file at the next flush.
    void append(const std::string& bytes);
    // Writes the body added since the last flush and then `tail` to the file. False, with
    // problem() saying why, when they could not be written in full (a full disk); every later
    // flush then fails too.
    bool flush(const std::string& tail);
    // Flushes with `tail`, forces the file to the disk, closes it and renames it over the
    // target in one step. Returns what went wrong, or an empty string when the target now
    // holds the whole file. On a failure the temporary file is kept with what it holds.
    std::string complete(const std::string& tail);
    // Closes and deletes the temporary file: for a file that could not even be begun.
    void discard();

    const std::string& temporaryPath() const { return temporary; }
    const std::string& problem() const { return failure; }

  private:
    PartialFile(std::string target, std::string temporary, int descriptor);

    std::string target;
    std::string temporary;
    int descriptor;         // owned; -1 once closed
    std::string pending;    // body not yet written
    long long written = 0;  // bytes of body in the file
    long long tailSize = 0; // bytes of tail after them
    std::string failure;    // empty while every write succeeded
};

} // namespace platform
