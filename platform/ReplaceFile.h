#pragma once

#include <string>

namespace platform {

// Puts `bytes` in the file `path` so that a crash or a power cut leaves either the old file
// or the new one, never a broken one: the folders are made as needed, the bytes go to a
// temporary file beside it made by exclusive creation (a link planted there can never redirect
// the write), flushed, renamed over `path`, and the folder flushed. Returns what went wrong,
// for a line to the player, or an empty string when the file was replaced.
std::string replaceFile(const std::string& path, const std::string& bytes);

// Flushes the folder that holds `path` (the working folder for a bare name), so that a rename
// into it outlasts a power cut; in a browser page, asks the page to keep its files. A folder
// that cannot be flushed still holds the file.
void flushFolderOf(const std::string& path);

} // namespace platform
