/*
 * Holds a picture as floating-point colours in one row-by-row array and turns it into bytes only
 * when saving. Painting fills the array from a function of texture coordinates, and sampling reads
 * it back between pixels, so one image can feed the painter of another.
 */
#include "Image.h"

#include <FreeImage.h>
#include <cmath>

namespace assets {

namespace {

// Clamping first keeps values outside 0..1 from wrapping around in the byte; 0.5 gives 127.5,
// which rounds to 128.
BYTE toByte(float value) {
    return static_cast<BYTE>(std::lround(glm::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

Image::Image(int width, int height, glm::vec4 fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Image::paint(const Painter& painter, int samples) {
    float step = 1.0f / static_cast<float>(samples);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            glm::vec4 sum(0.0f);
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of a grid inside the pixel: with 2 samples the
                    // offsets are 0.25 and 0.75, so pixel 1 of a 4 wide image is read at u =
                    // 0.3125 and 0.4375.
                    float u = (x + (sx + 0.5f) * step) / width_;
                    float v = (y + (sy + 0.5f) * step) / height_;
                    sum += painter(u, v);
                }
            }
            at(x, y) = sum / static_cast<float>(samples * samples);
        }
    }
}

glm::vec4 Image::sample(float u, float v) const {
    // Taking off half a pixel puts pixel centres on whole numbers. At u = 0 and width 4, fx is
    // -0.5, so columns -1 (wrapped to 3) and 0 are mixed equally.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    float bx = std::floor(fx), by = std::floor(fy);
    float tx = fx - bx, ty = fy - by;
    auto wrapped = [this](int x, int y) {
        x %= width_;
        y %= height_;
        return at(x < 0 ? x + width_ : x, y < 0 ? y + height_ : y);
    };
    int x0 = static_cast<int>(bx), y0 = static_cast<int>(by);
    glm::vec4 bottom = glm::mix(wrapped(x0, y0), wrapped(x0 + 1, y0), tx);
    glm::vec4 top = glm::mix(wrapped(x0, y0 + 1), wrapped(x0 + 1, y0 + 1), tx);
    return glm::mix(bottom, top, ty);
}

bool Image::save(const std::string& path, bool withAlpha) const {
    int bpp = withAlpha ? 32 : 24;
    FIBITMAP* bitmap = FreeImage_Allocate(width_, height_, bpp);
    if (bitmap == nullptr) {
        return false;
    }
    int bytesPerPixel = bpp / 8;
    // FreeImage keeps the bottom row first, like this image.
    for (int y = 0; y < height_; ++y) {
        // FreeImage pads its rows to a multiple of four bytes, so each row's start has to be asked
        // for.
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width_; ++x) {
            const glm::vec4& c = at(x, y);
            BYTE* pixel = line + x * bytesPerPixel;
            pixel[FI_RGBA_RED] = toByte(c.r);
            pixel[FI_RGBA_GREEN] = toByte(c.g);
            pixel[FI_RGBA_BLUE] = toByte(c.b);
            if (withAlpha) {
                pixel[FI_RGBA_ALPHA] = toByte(c.a);
            }
        }
    }
    // The test is case-sensitive, and any other ending is written as TGA.
    bool png = endsWith(path, ".png");
    BOOL saved = png ? FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_Z_BEST_SPEED)
                     : FreeImage_Save(FIF_TARGA, bitmap, path.c_str(), TARGA_DEFAULT);
    FreeImage_Unload(bitmap);
    return saved == TRUE;
}

} // namespace assets
