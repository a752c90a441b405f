/*
 * Captures one window as PNG bytes through the external import command and unpacks them into RGB
 * with the top row first. If the capture or the decoding fails, the constructor returns early and
 * leaves the pixels unfilled.
 */
#include "Screenshot.h"

#include "ChildProcess.h"

#include <FreeImage.h>
#include <fstream>

Screenshot::Screenshot(const std::string& windowId) {
    png = captureOutput({"import", "-window", windowId, "png:-"});
    if (png.empty()) {
        return;
    }
    FIMEMORY* memory =
        FreeImage_OpenMemory(reinterpret_cast<BYTE*>(png.data()), static_cast<DWORD>(png.size()));
    FIBITMAP* loaded = FreeImage_LoadFromMemory(FIF_PNG, memory, 0);
    FreeImage_CloseMemory(memory);
    if (loaded == nullptr) {
        return;
    }
    // Three bytes per pixel are what the x * 3 steps below rely on, whatever depth the PNG had.
    FIBITMAP* image = FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    width = static_cast<int>(FreeImage_GetWidth(image));
    height = static_cast<int>(FreeImage_GetHeight(image));
    rgb.resize(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps the bottom row first.
        const BYTE* row = FreeImage_GetScanLine(image, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint8_t* out = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            // The FI_RGBA indices hide the platform's channel order, which is often blue first.
            out[0] = row[x * 3 + FI_RGBA_RED];
            out[1] = row[x * 3 + FI_RGBA_GREEN];
            out[2] = row[x * 3 + FI_RGBA_BLUE];
        }
    }
    FreeImage_Unload(image);
}

void Screenshot::save(const std::string& path) const {
    std::ofstream(path, std::ios::binary) << png;
}
