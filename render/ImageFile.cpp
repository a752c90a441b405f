#include "render/ImageFile.h"

#include <FreeImage.h>

namespace orvel {
namespace scene {

FIBITMAP* loadImage32(const std::string& file, int maxSide, std::string& problem) {
    problem.clear();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.c_str(), 0);
    if (format == FIF_UNKNOWN) {
        problem = "Could not read image " + file;
        return nullptr;
    }
    // The header alone first (formats that cannot do that load whole, as before).
    if (FIBITMAP* header = FreeImage_Load(format, file.c_str(), FIF_LOAD_NOPIXELS)) {
        const unsigned width = FreeImage_GetWidth(header);
        const unsigned height = FreeImage_GetHeight(header);
        FreeImage_Unload(header);
        if (width > static_cast<unsigned>(maxSide) || height > static_cast<unsigned>(maxSide)) {
            problem = "Image " + file + " is " + std::to_string(width) + " x " +
                      std::to_string(height) + " pixels, larger than the driver's limit of " +
                      std::to_string(maxSide);
            return nullptr;
        }
    }
    FIBITMAP* loaded = FreeImage_Load(format, file.c_str(), 0);
    if (loaded == nullptr) {
        problem = "Could not read image " + file;
        return nullptr;
    }
    FIBITMAP* image = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    if (image == nullptr) {
        problem = "Could not read image " + file;
    }
    return image;
}

} // namespace scene
} // namespace orvel
