#include "render/TextureFile.h"

#include "platform/GlHeaders.h"
#include "platform/Report.h"
#include "render/ImageFile.h"
#include "render/ImportCache.h"
#include "render/MipChain.h"

#include <FreeImage.h>

namespace orvel {
namespace scene {

namespace {

// Whether any texel of a 32-bit image is below the programs' alpha cut-off (0.1).
bool hasCutOuts(FIBITMAP* bitmap32, GLsizei width, GLsizei height) {
    constexpr BYTE kCutOff = 26;
    for (GLsizei y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(bitmap32, y);
        for (GLsizei x = 0; x < width; ++x) {
            if (row[4 * x + FI_RGBA_ALPHA] < kCutOff) {
                return true;
            }
        }
    }
    return false;
}

// A 32-bit copy of the image in `file`, or null when it cannot be read. Sets `owned` when
// the caller must unload it (it is not kept by an import cache).
FIBITMAP* decodeImage(const std::string& file, bool& owned) {
    ImportCache* cache = ImportCache::current();
    owned = false;
    if (cache != nullptr) {
        if (FIBITMAP* cached = cache->image(file)) {
            return cached;
        }
    }
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    std::string problem;
    FIBITMAP* bitmap32 = loadImage32(file, maxSide, problem);
    if (bitmap32 == nullptr) {
        platform::reportOnce(problem);
        return nullptr;
    }
    if (cache != nullptr) {
        bitmap32 = cache->keepImage(file, bitmap32);
    } else {
        owned = true;
    }
    return bitmap32;
}
} // namespace

GLuint textureFromFile(const char* path, const std::string& directory, bool* cutOut) {
    const std::string file = directory + "/" + path;
    bool owned = false;
    FIBITMAP* bitmap32 = decodeImage(file, owned);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A missing or unreadable image leaves the texture without levels: it samples as GL's
    // incomplete texture and the model draws without that image.
    if (bitmap32 != nullptr) {
        const GLsizei width = static_cast<GLsizei>(FreeImage_GetWidth(bitmap32));
        const GLsizei height = static_cast<GLsizei>(FreeImage_GetHeight(bitmap32));
        // FreeImage keeps 32-bit pixels as blue, green, red, alpha in memory.
        MipChain::uploadImage(GL_TEXTURE_2D, FreeImage_GetBits(bitmap32), width, height,
                              static_cast<int>(FreeImage_GetPitch(bitmap32)), GL_BGRA);
        if (cutOut != nullptr) {
            *cutOut = hasCutOuts(bitmap32, width, height);
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (owned) {
        FreeImage_Unload(bitmap32);
    }
    return texture;
}

} // namespace scene
} // namespace orvel
