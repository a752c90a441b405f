/*
 * Loads committed shader pairs by name and writes RGBA pixels out as 24-bit PNG files, dropping
 * alpha.
 */
#include "DataFixture.h"

#include <FreeImage.h>
#include <vector>

std::unique_ptr<Shader> loadDataProgram(const std::string& name) {
    const std::string base = std::string(LIDORRA_DATA_DIR) + "/Shader/" + name;
    return std::make_unique<Shader>(base + ".vert", base + ".frag");
}

void writePng(const std::string& path, int width, int height, const unsigned char* rgba) {
    FIBITMAP* image = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(image, y); // FreeImage rows are bottom-up as well
        for (int x = 0; x < width; ++x) {
            // Four bytes in, three out: with width 8, pixel (3, 2) starts at 4 * (2 * 8 + 3) = 76
            // and goes to byte 9 of its row.
            const unsigned char* p = rgba + 4 * (y * width + x);
            row[3 * x + FI_RGBA_RED] = p[0];
            row[3 * x + FI_RGBA_GREEN] = p[1];
            row[3 * x + FI_RGBA_BLUE] = p[2];
        }
    }
    FreeImage_Save(FIF_PNG, image, path.c_str(), 0);
    FreeImage_Unload(image);
}
