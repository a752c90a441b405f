#include "render/ImageFile.h"

#include "platform/DataPath.h"
#include "platform/RegularFile.h"

#include <FreeImage.h>
#include <vector>

namespace orvel {
namespace scene {

namespace {

// The largest image file read: the largest image the game takes, uncompressed at four bytes
// a pixel, with room for a header and palette. A larger file is no image of this game (and
// a device such as /dev/zero named as one would otherwise be read without end).
constexpr std::size_t kLargestImageFile =
    static_cast<std::size_t>(kLargestImageSide) * kLargestImageSide * 4 + (1u << 20); // bytes

// Every byte of `file`; false when it is no regular file, is larger than an image can be, or
// is empty.
bool readWholeFile(const std::string& file, std::vector<BYTE>& bytes) {
    const platform::FileContents contents = platform::readRegularFile(file, kLargestImageFile);
    if (!contents) {
        return false;
    }
    bytes.assign(contents.bytes.begin(), contents.bytes.end());
    return !bytes.empty();
}

// Decodes the image held in `memory` (from its start) into 32 bits a pixel, once its header
// has passed the size check.
FIBITMAP* decode32(FIMEMORY* memory, const std::string& file, int maxSide, std::string& problem) {
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory, 0);
    if (format == FIF_UNKNOWN) {
        problem = "Could not read image " + file;
        return nullptr;
    }
    // The header alone first (formats that cannot do that load whole, as before).
    FreeImage_SeekMemory(memory, 0, SEEK_SET);
    if (FIBITMAP* header = FreeImage_LoadFromMemory(format, memory, FIF_LOAD_NOPIXELS)) {
        const unsigned width = FreeImage_GetWidth(header);
        const unsigned height = FreeImage_GetHeight(header);
        FreeImage_Unload(header);
        const bool oursIsLower = kLargestImageSide < maxSide;
        const unsigned limit = static_cast<unsigned>(oursIsLower ? kLargestImageSide : maxSide);
        if (width > limit || height > limit) {
            problem = "Image " + file + " is " + std::to_string(width) + " x " +
                      std::to_string(height) + " pixels, larger than the " +
                      (oursIsLower ? "game's" : "driver's") + " limit of " + std::to_string(limit);
            return nullptr;
        }
    }
    FreeImage_SeekMemory(memory, 0, SEEK_SET);
    FIBITMAP* loaded = FreeImage_LoadFromMemory(format, memory, 0);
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

} // namespace

FIBITMAP* loadImage32(const std::string& name, int maxSide, std::string& problem) {
    problem.clear();
    const std::string file = platform::nativePath(name);
    // NOTE: decoded from memory, never from the file. Reading a file, FreeImage makes
    // system calls for every pixel its header claims past the end of the data: a 21-byte
    // image claiming 1024 x 1024 pixels took 5 seconds to load (from memory, 15 ms).
    std::vector<BYTE> bytes;
    if (!readWholeFile(file, bytes)) {
        problem = "Could not read image " + file;
        return nullptr;
    }
    FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), static_cast<DWORD>(bytes.size()));
    if (memory == nullptr) {
        problem = "Could not read image " + file;
        return nullptr;
    }
    FIBITMAP* image = decode32(memory, file, maxSide, problem);
    FreeImage_CloseMemory(memory);
    return image;
}

} // namespace scene
} // namespace orvel
