#include "render/TextureFile.h"

#include "platform/GlHeaders.h"
#include "platform/Report.h"
#include "render/ImageFile.h"
#include "render/ImportCache.h"
#include "render/MipChain.h"

#include <FreeImage.h>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace orvel {
namespace scene {

namespace {

// What one pass over a 32-bit image tells: whether any texel is below the programs' alpha
// cut-off (0.1), the mean colour (0 to 1 a channel, red first) and whether every texel has it.
void readFacts(FIBITMAP* bitmap32, GLsizei width, GLsizei height, mesh::Texture& facts) {
    constexpr BYTE kCutOff = 26;
    const BYTE* first = FreeImage_GetScanLine(bitmap32, 0);
    const BYTE firstTexel[4] = {first[FI_RGBA_RED], first[FI_RGBA_GREEN], first[FI_RGBA_BLUE],
                                first[FI_RGBA_ALPHA]};
    double sums[4] = {0.0, 0.0, 0.0, 0.0};
    bool same = true;
    bool cutOut = false;
    for (GLsizei y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(bitmap32, y);
        for (GLsizei x = 0; x < width; ++x) {
            const BYTE* texel = row + 4 * x;
            const BYTE channels[4] = {texel[FI_RGBA_RED], texel[FI_RGBA_GREEN], texel[FI_RGBA_BLUE],
                                      texel[FI_RGBA_ALPHA]};
            for (int c = 0; c < 4; ++c) {
                sums[c] += channels[c];
                same = same && channels[c] == firstTexel[c];
            }
            cutOut = cutOut || channels[3] < kCutOff;
        }
    }
    facts.cutOut = cutOut;
    const double texels = static_cast<double>(width) * height;
    for (int c = 0; c < 4; ++c) {
        facts.meanColour[c] = static_cast<float>(sums[c] / texels / 255.0);
    }
    if (same) {
        // Exactly what sampling the texture gives, at every level and with every filter.
        facts.meanColour =
            glm::vec4(firstTexel[0], firstTexel[1], firstTexel[2], firstTexel[3]) / 255.0f;
    }
    facts.oneColour = same;
}

// Whether every texel of a 32-bit image is wholly opaque.
bool opaque(FIBITMAP* bitmap32, GLsizei width, GLsizei height) {
    for (GLsizei y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(bitmap32, y);
        for (GLsizei x = 0; x < width; ++x) {
            if (row[4 * x + FI_RGBA_ALPHA] != 255) {
                return false;
            }
        }
    }
    return true;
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

GLuint textureFromFile(const char* path, const std::string& directory, mesh::Texture* facts) {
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
        if (facts != nullptr) {
            readFacts(bitmap32, width, height, *facts);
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

GLuint maskedTextureFromFiles(const char* colourPath, const char* maskPath,
                              const std::string& directory) {
    bool colourOwned = false;
    FIBITMAP* colour = decodeImage(directory + "/" + colourPath, colourOwned);
    bool maskOwned = false;
    FIBITMAP* mask =
        colour != nullptr ? decodeImage(directory + "/" + maskPath, maskOwned) : nullptr;
    GLuint texture = 0;
    if (mask != nullptr) {
        const GLsizei width = static_cast<GLsizei>(FreeImage_GetWidth(colour));
        const GLsizei height = static_cast<GLsizei>(FreeImage_GetHeight(colour));
        const GLsizei maskWidth = static_cast<GLsizei>(FreeImage_GetWidth(mask));
        const GLsizei maskHeight = static_cast<GLsizei>(FreeImage_GetHeight(mask));
        if (opaque(colour, width, height)) {
            // Blue, green, red, alpha in memory, bottom row first, as FreeImage keeps them.
            std::vector<std::uint8_t> texels(static_cast<size_t>(width) * height * 4);
            for (GLsizei y = 0; y < height; ++y) {
                const BYTE* row = FreeImage_GetScanLine(colour, y);
                // The mask's rows and columns that fall on this texel: at least one.
                const GLsizei top = y * maskHeight / height;
                const GLsizei bottom = std::max(top + 1, (y + 1) * maskHeight / height);
                for (GLsizei x = 0; x < width; ++x) {
                    const GLsizei left = x * maskWidth / width;
                    const GLsizei right = std::max(left + 1, (x + 1) * maskWidth / width);
                    unsigned sum = 0;
                    for (GLsizei my = top; my < bottom; ++my) {
                        const BYTE* maskRow = FreeImage_GetScanLine(mask, my);
                        for (GLsizei mx = left; mx < right; ++mx) {
                            sum += maskRow[4 * mx + FI_RGBA_RED];
                        }
                    }
                    const unsigned count = static_cast<unsigned>((bottom - top) * (right - left));
                    std::uint8_t* out = texels.data() + (static_cast<size_t>(y) * width + x) * 4;
                    out[0] = row[4 * x + 0];
                    out[1] = row[4 * x + 1];
                    out[2] = row[4 * x + 2];
                    out[3] = static_cast<std::uint8_t>((sum + count / 2) / count);
                }
            }
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            MipChain::uploadImage(GL_TEXTURE_2D, texels.data(), width, height, width * 4, GL_BGRA);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
    }
    if (maskOwned) {
        FreeImage_Unload(mask);
    }
    if (colourOwned) {
        FreeImage_Unload(colour);
    }
    return texture;
}

} // namespace scene
} // namespace orvel
