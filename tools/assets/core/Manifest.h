#pragma once

#include <string>

namespace assets {

// The list of every generated file with its size and hash, written into the data folder
// after a generation ("Models" and "Media" below it). The build checks the files against it
// before each build, so a generated file that was deleted or damaged is made again.
class Manifest {
  public:
    static constexpr const char* kFileName = ".generated-manifest";

    // Lists every file below Models/ and Media/ of `dataFolder`. Throws std::runtime_error
    // when the manifest cannot be written.
    static void write(const std::string& dataFolder);
    // True when the manifest exists and every file it lists is there with its size and hash.
    // Otherwise names the first difference in `problem`.
    static bool check(const std::string& dataFolder, std::string& problem);
};

} // namespace assets
