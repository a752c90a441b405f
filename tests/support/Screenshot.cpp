/*
 * Brings pixels from an X window, a GL framebuffer or a PNG file into one layout: three bytes a
 * pixel, no row padding, top row first. FreeImage and GL both start at the bottom, so each path in
 * or out flips the rows. A window capture also keeps the PNG bytes it was decoded from, which save
 * writes as they are, while savePng encodes the pixels.
 */
#include "Screenshot.h"

#include "ChildProcess.h"
#include "platform/GlHeaders.h"

#include <FreeImage.h>
#include <algorithm>
#include <fstream>

namespace {

// The pixels of a FreeImage bitmap, top row first; empty when `image` is null.
Screenshot fromBitmap(FIBITMAP* loaded) {
    // Takes over the bitmap: it is unloaded here, so the caller must not use or free it
    // afterwards.
    Screenshot shot;
    if (loaded == nullptr) {
        return shot;
    }
    // Palette, grey and alpha images all become three bytes a pixel, which the indexing below
    // relies on.
    FIBITMAP* image = FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    shot.width = static_cast<int>(FreeImage_GetWidth(image));
    shot.height = static_cast<int>(FreeImage_GetHeight(image));
    shot.rgb.resize(static_cast<size_t>(shot.width) * shot.height * 3);
    for (int y = 0; y < shot.height; ++y) {
        // FreeImage keeps the bottom row first.
        const BYTE* row = FreeImage_GetScanLine(image, shot.height - 1 - y);
        for (int x = 0; x < shot.width; ++x) {
            std::uint8_t* out = &shot.rgb[(static_cast<size_t>(y) * shot.width + x) * 3];
            out[0] = row[x * 3 + FI_RGBA_RED];
            out[1] = row[x * 3 + FI_RGBA_GREEN];
            out[2] = row[x * 3 + FI_RGBA_BLUE];
        }
    }
    FreeImage_Unload(image);
    return shot;
}

} // namespace

Screenshot::Screenshot(const std::string& windowId) {
    png = captureOutput({"import", "-window", windowId, "png:-"});
    if (png.empty()) {
        return;
    }
    // The stream reads from png's own buffer, so png must not change until the stream is closed.
    FIMEMORY* memory =
        FreeImage_OpenMemory(reinterpret_cast<BYTE*>(png.data()), static_cast<DWORD>(png.size()));
    const Screenshot decoded = fromBitmap(FreeImage_LoadFromMemory(FIF_PNG, memory, 0));
    FreeImage_CloseMemory(memory);
    width = decoded.width;
    height = decoded.height;
    rgb = decoded.rgb;
}

Screenshot Screenshot::readFramebuffer(int width, int height) {
    Screenshot shot;
    shot.width = width;
    shot.height = height;
    const size_t row = static_cast<size_t>(width) * 3;
    std::vector<std::uint8_t> bottomUp(row * height);
    // The default alignment of 4 would pad rows: at width 5 a row of 15 bytes would take 16, which
    // bottomUp has no room for.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    shot.rgb.resize(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        std::copy_n(&bottomUp[(height - 1 - y) * row], row, &shot.rgb[y * row]);
    }
    return shot;
}

Screenshot Screenshot::ofDrawing(int width, int height, const std::function<void()>& draw) {
    GLuint framebuffer = 0;
    GLuint color = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    // The viewport, clear colour, blending and depth test set from here on stay changed after the
    // return.
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // draw must leave this framebuffer bound, since the read below takes whichever one is current.
    draw();
    Screenshot shot = readFramebuffer(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &color);
    glDeleteFramebuffers(1, &framebuffer);
    return shot;
}

Screenshot Screenshot::loadPng(const std::string& path) {
    return fromBitmap(FreeImage_Load(FIF_PNG, path.c_str(), 0));
}

bool Screenshot::savePng(const std::string& path) const {
    FIBITMAP* image = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* out = FreeImage_GetScanLine(image, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            out[x * 3 + FI_RGBA_RED] = pixel(x, y)[0];
            out[x * 3 + FI_RGBA_GREEN] = pixel(x, y)[1];
            out[x * 3 + FI_RGBA_BLUE] = pixel(x, y)[2];
        }
    }
    const bool saved = FreeImage_Save(FIF_PNG, image, path.c_str(), 0) != 0;
    FreeImage_Unload(image);
    return saved;
}

void Screenshot::save(const std::string& path) const {
    // Only the window constructor fills png; a shot made another way has to be written with
    // savePng.
    std::ofstream(path, std::ios::binary) << png;
}
