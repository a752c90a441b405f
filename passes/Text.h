#pragma once

#include "render/GlTypes.h"
#include "render/Shader.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <map>
#include <string>

namespace orvel {
namespace scene {

// One cached character: its coverage bitmap and metrics, in pixels.
struct Glyph {
    GLuint texture;     // single-channel coverage bitmap
    glm::ivec2 size;    // bitmap width and rows
    glm::ivec2 bearing; // bitmap left and top relative to the pen, y upwards
    GLuint advance;     // horizontal pen advance in 1/64 pixel
};

// Draws strings over the frame from a glyph cache built once with FreeType. Positions are
// fractions of the window: x from the left edge, y from the top edge.
class Text {
  public:
    // The font, relative to the working directory, and its pixel height in a window
    // kReferenceHeight pixels high; other windows scale it with their height, down to
    // kSmallestPixelHeight, so the text keeps its place and share of the window.
    static constexpr const char* kFontPath = "Models\\fonts\\OCRAStd.otf";
    static constexpr int kPixelHeight = 26;
    // The largest font file read: OCR-A takes a few dozen kilobytes, and even fonts covering
    // every script stay under 32 MiB.
    static constexpr std::size_t kLargestFontFile = 32u << 20; // bytes
    static constexpr int kReferenceHeight = 768;
    static constexpr int kSmallestPixelHeight = 12;
    // Character codes cached: 0 up to, not including, this.
    static constexpr int kGlyphCount = 128;

    // Caches the glyphs and builds the quad buffer. A font that cannot be loaded is reported
    // and leaves the cache empty: text then draws nothing and the game goes on.
    Text(Shader* shader, int width, int height);
    virtual ~Text();

    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // Draws `text` with its baseline `pixelHeight` pixels below the point (x, y) at the
    // current `fontScale`, with the depth and blending state of the caller.
    void drawText(const std::string& text, float x, float y);
    // The x at which `text`, drawn at the current `fontScale`, sits in the middle of the
    // window: half its advance left of the centre, whatever the window's shape.
    float centredX(const std::string& text) const;
    // The largest scale up to `scale` at which `text` takes at most `share` of the window's
    // width.
    float scaleToFit(const std::string& text, float scale, float share) const;
    // Follows a new framebuffer size: the layout at once, the glyphs rebuilt when their pixel
    // height changes.
    void resize(int width, int height);
    // The glyphs' pixel height for a framebuffer this many pixels high.
    static int pixelHeightFor(int framebufferHeight);

    float fontScale;
    glm::vec4 textColor;
    std::map<char, Glyph> glyphs;
    Shader* shader; // not owned
    GLuint VAO = 0;
    GLuint VBO = 0;
    int width;  // pixels
    int height; // pixels
    int pixelHeight;
    glm::mat4 projection;

  private:
    // The pen's advance over `text` in pixels at scale 1.
    float advance(const std::string& text) const;
    // Rasterises codes 0..127 of `face` (an FT_Face) into one texture each; false when a
    // glyph failed to load or a letter or digit came out empty.
    bool loadGlyphs(void* face);
    // Caches the glyphs at `pixelHeight`, naming a font that cannot be loaded.
    void loadFont();
    void deleteGlyphs();
    // Builds the vertex array for one dynamic quad of (x, y, u, v) vertices.
    void buildQuad();
};

} // namespace scene
} // namespace orvel
