#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Why a file could not be read.
enum class FileProblem {
    None,
    Missing,    // nothing by that name
    NotRegular, // a folder, a device, a named pipe, a socket
    TooLarge,   // more bytes than the reader's limit
    Unreadable, // any other failure to open or read
};

// Bytes of a whole file, or the reason there are none.
struct FileContents {
    std::string bytes;
    FileProblem problem = FileProblem::None;
    int error = 0; // errno of a Missing or Unreadable file

    explicit operator bool() const { return problem == FileProblem::None; }
};

// Reads `path` whole if it is a regular file of at most `limit` bytes. The file is opened
// without blocking, so a named pipe or a device never holds the caller, and its kind is
// checked on the opened descriptor, so a name swapped after the check cannot slip through.
// Reads at most `limit` + 1 bytes, whatever the file claims its size is.
FileContents readRegularFile(const std::string& path, std::size_t limit);

// Opens `path` for reading if it is a regular file of at most `limit` bytes, as above: a
// descriptor in blocking mode for the caller to read and close, or -1 with `problem` set.
// `error`, when given, takes errno of a failure to open.
int openRegularFile(const std::string& path, std::size_t limit, FileProblem* problem = nullptr,
                    int* error = nullptr);

} // namespace platform
