#pragma once

#include <string>

namespace assets {

// Puts the game's OCR-A font in place as Models/fonts/OCRAStd.otf. The font comes from
// the system's fonts-ocr-a package; FreeType recognises it by content, not by name.
namespace FontInstaller {

void generate(const std::string& dataFolder, const std::string& sourceFont);

} // namespace FontInstaller

} // namespace assets
