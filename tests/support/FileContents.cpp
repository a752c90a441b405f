/*
 * Copies the file through its stream buffer in binary mode, so no byte is translated.
 */
#include "FileContents.h"

#include <fstream>
#include <sstream>

namespace support {

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

} // namespace support
