#include "TextProbe.h"

#include "GlTestContext.h"
#include "passes/Text.h"
#include "render/Shader.h"

#include <GL/glew.h>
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
    GLuint framebuffer = 0;
    GLuint color = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    renderer.fontScale = scale;
    renderer.drawText(text, x == TextProbe::kCentred ? renderer.centredX(text) : x, y);
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (pixels[(static_cast<size_t>(row) * width + column) * 4] >= 250) {
                result.insert({column, height - 1 - row});
            }
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &color);
    glDeleteFramebuffers(1, &framebuffer);
    return result;
}

} // namespace

TextProbe::TextProbe(int width, int height, const std::string& text, float x, float y, float scale,
                     const std::string& except) {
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
    return white * 100 >= covered.size() * 97;
}
