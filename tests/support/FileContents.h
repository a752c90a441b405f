#pragma once

#include <filesystem>
#include <string>

namespace support {

// Everything in `file`, byte for byte; empty when it cannot be read.
std::string contentsOf(const std::filesystem::path& file);

} // namespace support
