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
    GLuint texture;     // the glyph's OutlineField, its ink `padding` texels in from each edge
    glm::ivec2 size;    // bitmap width and rows
    glm::ivec2 bearing; // bitmap left and top relative to the pen, y upwards
    GLuint advance;     // horizontal pen advance in 1/64 pixel
    int padding = 0;    // texels of the texture around the ink on every side
};

// A line of text as it is drawn: the string, where (window fractions, x from the left edge,
// y from the top edge) and at what font scale.
struct PlacedLine {
    std::string text;
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
};

// The rectangle a placed line covers with its glyphs and their outline, in window fractions:
// x from the left edge, y from the top edge. Empty for a line with no ink.
struct TextBox {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool empty = true;

    // The two share some area (rectangles that only touch do not).
    bool intersects(const TextBox& other) const;
    // Lies within the window.
    bool insideWindow() const;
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
    // current `fontScale`, with the depth and blending state of the caller: first the dark
    // outline of every glyph (when `outlined`), then the glyphs over it, so the letters read
    // over any picture and no glyph's outline covers its neighbour.
    void drawText(const std::string& text, float x, float y);
    // Fills the rectangle of window fractions (x, y from the top-left corner, `w` x `h`) with
    // `color` (its alpha the share it takes over the picture when blending is on): the panel
    // behind a screen of many lines.
    void drawPanel(float x, float y, float w, float h, const glm::vec4& color);
    // How far the outline reaches beyond the glyphs, in pixels, at the current `fontScale`.
    float outlinePixels() const;
    // Draws `line` at its place and scale; leaves the font scale at 1.
    void drawLine(const PlacedLine& line);
    // The x at which `text`, drawn at the current `fontScale` (or at `scale`), sits in the
    // middle of the window: half its advance left of the centre, whatever the window's shape.
    float centredX(const std::string& text) const;
    float centredX(const std::string& text, float scale) const;
    // What `line` covers when drawn: its glyphs grown by the outline's reach at its scale.
    TextBox box(const PlacedLine& line) const;
    // The largest scale up to `scale` at which `text` takes at most `share` of the window's
    // width.
    float scaleToFit(const std::string& text, float scale, float share) const;
    // Follows a new framebuffer size: the layout at once, the glyphs rebuilt when their pixel
    // height changes.
    void resize(int width, int height);
    // The glyphs' pixel height for a framebuffer this many pixels high.
    static int pixelHeightFor(int framebufferHeight);

    // The outline's colour, its alpha the share it takes over the picture where it is solid.
    static constexpr float kOutlineAlpha = 1.0f;
    // How far the outline reaches beyond the glyphs, in pixels, at font scale `scale`.
    float outlinePixels(float scale) const;
    // The outline's reach: this share of the glyphs' pixel height, and at least kThinnest.
    static constexpr float kOutlineShare = 0.1f;
    static constexpr float kThinnestOutline = 2.0f; // pixels
    // The smallest font scale whose outline keeps its full reach; below it the outline stops
    // at the edge of what the glyph cache holds.
    static constexpr float kSmallestOutlinedScale = 0.5f;

    float fontScale;
    glm::vec4 textColor;
    bool outlined = true; // text is drawn with a dark outline
    std::map<char, Glyph> glyphs;
    Shader* shader; // not owned
    GLuint VAO = 0;
    GLuint VBO = 0;
    GLuint panelTexture = 0; // one texel of full coverage
    int width;               // pixels
    int height;              // pixels
    int pixelHeight;
    float fieldReach = 0.0f; // texels: how far out the cached outline fields reach
    glm::mat4 projection;

  private:
    // Draws the glyphs of `text` (see drawText) grown by `reach` pixels on every side: their
    // outline when `reach` is above 0, the glyphs themselves at 0.
    void drawGlyphs(const std::string& text, float x, float y, float reach);
    // Draws one quad of the program's (x, y, u, v) vertices.
    void drawQuad(const float (&vertices)[6][4]);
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
