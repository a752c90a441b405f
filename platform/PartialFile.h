#pragma once

#include <memory>
#include <string>
#include <vector>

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
    // The file is locked while it is written, so that a second game asked to record into the
    // same target is refused ("another game is recording into it, in <its file>"). Its name
    // is cut short where the target's name leaves no room for the suffix in the file system's
    // name limit.
    static std::unique_ptr<PartialFile> create(const std::string& target, std::string& problem);
    // What the temporary files of recordings into `target` begin with: "<target>.partial-",
    // the target's name cut short where it leaves no room for the suffix.
    static std::string namePrefix(const std::string& target);
    // Without complete(), closes the temporary file and leaves it where it is.
    ~PartialFile();

    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    // Adds `bytes` to the body; they reach the file at the next flush.
    void append(const std::string& bytes);
    // Writes the body added since the last flush and then `tail` to the file. False, with
    // problem() saying why, when they could not be written in full (a full disk, the file-size
    // limit, an I/O error): the file is then put back as the last flush left it, and every
    // later flush fails too.
    bool flush(const std::string& tail);
    // Flushes with `tail`, forces the file to the disk, closes it and renames it over the
    // target in one step. Returns what went wrong, or an empty string when the target now
    // holds the whole file. On a failure the temporary file is kept with what it holds.
    std::string complete(const std::string& tail);
    // Closes and deletes the temporary file: for a file that could not even be begun.
    void discard();

    const std::string& temporaryPath() const { return temporary; }
    // The temporary files that earlier recordings into the target left (killed, or unable to
    // finish), found when this one was made: the oldest first.
    const std::vector<std::string>& earlierFiles() const { return earlier; }
    const std::string& problem() const { return failure; }

  private:
    PartialFile(std::string target, std::string temporary, int descriptor);
    // The files beginning with `prefix` (namePrefix()) beside it that no game writes now, the
    // oldest first; `busy` takes one that a game is writing, if any.
    static std::vector<std::string> findEarlier(const std::string& prefix, std::string& busy);
    // After a failed write: the file as the last flush left it. False when even that failed.
    bool restoreLastFlush();

    std::string target;
    std::string temporary;
    int descriptor;         // owned; -1 once closed
    std::string pending;    // body not yet written
    long long written = 0;  // bytes of body in the file
    long long tailSize = 0; // bytes of tail after them
    std::string lastTail;   // the tail on disk
    std::vector<std::string> earlier;
    std::string failure; // empty while every write succeeded
};

} // namespace platform
