/*
 * Turns a fuzz input's raw bytes into a file or into text parts, keeping zero bytes and line ends
 * as they are.
 */
#include "FuzzInput.h"

#include <fstream>

namespace fuzz {

void writeFile(const std::string& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<std::string> splitParts(const uint8_t* data, size_t size,
                                    const std::vector<std::string>& markers) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    // Each search starts after the previous marker, so a marker that appears too early stays in
    // its part as plain text.
    for (const std::string& marker : markers) {
        const std::string::size_type found = input.find(marker, start);
        if (found == std::string::npos) {
            break;
        }
        parts.push_back(input.substr(start, found - start));
        start = found + marker.size();
    }
    parts.push_back(input.substr(start));
    // With two markers and neither found, the result is the whole input and two empty strings.
    parts.resize(markers.size() + 1);
    return parts;
}

} // namespace fuzz
