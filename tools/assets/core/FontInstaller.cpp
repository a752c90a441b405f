/*
 * Copies the given font file into the data folder, replacing an earlier copy.
 */
#include "FontInstaller.h"

#include <filesystem>
#include <stdexcept>

namespace assets {

void FontInstaller::generate(const std::string& dataFolder, const std::string& sourceFont) {
    std::filesystem::path folder = std::filesystem::path(dataFolder) / "Models" / "fonts";
    std::filesystem::create_directories(folder);
    // With an error code the copy does not throw by itself, so the message below can name the
    // source font.
    std::error_code error;
    std::filesystem::copy_file(sourceFont, folder / "OCRAStd.otf",
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        throw std::runtime_error("cannot copy the font " + sourceFont + ": " + error.message());
    }
}

} // namespace assets
