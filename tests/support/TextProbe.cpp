/*
 * Draws a string off screen to learn which pixels it covers, then checks whether those pixels are
 * white in a screenshot. The constructor does all the GL work, so shownIn needs no context.
 */
#include "TextProbe.h"

#include "GlTestContext.h"
#include "passes/Text.h"
#include "platform/GlHeaders.h"
#include "render/Shader.h"

#include <set>

namespace {

// Renders `text` white on black into an off-screen target and returns the fully covered
// pixels.
std::set<std::pair<int, int>> coverage(int width, int height, const std::string& text, float x,
                                       float y, float scale) {
    std::set<std::pair<int, int>> result;
    if (text.empty()) {
        return result;
    }
    Shader font("Shader\\Font.vert", "Shader\\Font.frag");
    orvel::scene::Text renderer(&font, width, height);
    const Screenshot alone = Screenshot::ofDrawing(width, height, [&] {
        renderer.fontScale = scale;
        renderer.drawText(text, x == TextProbe::kCentred ? renderer.centredX(text) : x, y);
    });
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Leaves out the blended edges of the glyphs, whose shade depends on the background.
            // Red alone is enough for white on black.
            if (alone.pixel(column, row)[0] >= 250) {
                result.insert({column, row});
            }
        }
    }
    return result;
}

} // namespace

TextProbe::TextProbe(int width, int height, const std::string& text, float x, float y, float scale,
                     const std::string& except) {
    // Has to exist before coverage builds its shader; its size does not matter, as the drawing
    // goes to a target of its own.
    GlTestContext context(64, 64);
    const auto all = coverage(width, height, text, x, y, scale);
    const auto left = coverage(width, height, except, x, y, scale);
    for (const auto& p : all) {
        if (left.count(p) == 0) {
            covered.push_back(p);
        }
    }
}

bool TextProbe::shownIn(const Screenshot& screenshot) const {
    // Without this an empty probe would pass, since 0 >= 0 holds below.
    if (covered.empty() || screenshot.width == 0) {
        return false;
    }
    size_t white = 0;
    for (const auto& p : covered) {
        const std::uint8_t* rgb = screenshot.pixel(p.first, p.second);
        if (rgb[0] >= 240 && rgb[1] >= 240 && rgb[2] >= 240) {
            ++white;
        }
    }
    // At least 97 percent in whole numbers: of 200 covered pixels, 194 must be white.
    return white * 100 >= covered.size() * 97;
}
