#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Helpers shared by the fuzz targets: the loaders read files, so each input becomes one or
// more files first.
namespace fuzz {

// Writes `size` bytes to `file`, replacing it.
void writeFile(const std::string& file, const uint8_t* data, size_t size);

// Splits `data` at each occurrence of `marker`, in order, into at most markers.size() + 1
// parts; a marker not found leaves the parts after it empty.
std::vector<std::string> splitParts(const uint8_t* data, size_t size,
                                    const std::vector<std::string>& markers);

} // namespace fuzz
