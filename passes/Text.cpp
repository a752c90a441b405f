/*
 * Draws lines of text and flat panels over the window as textured quads, and measures lines
 * without drawing them. FreeType renders the font at a pixel height that follows the window, and
 * each glyph becomes a texture with its ink and the field its outline is drawn from. Callers give
 * positions as shares of the window from its top-left corner; drawing turns them into pixels from
 * the bottom-left, as the projection expects. Drawing and measuring walk the same glyph table with
 * the same pen steps, so a change to one has to be made in the other. resize rebuilds the table
 * when the pixel height changes.
 */
#include "passes/Text.h"

#include "passes/OutlineField.h"
#include "platform/DataPath.h"
#include "platform/GlHeaders.h"
#include "platform/RegularFile.h"
#include "platform/Report.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace orvel {
namespace scene {

namespace {

constexpr int kGlyphFloatsPerVertex = 4; // x, y, u, v
constexpr int kGlyphQuadVertices = 6;
// 6 vertices of 4 floats, 96 bytes: exactly what drawQuad writes over the buffer each time.
constexpr GLsizeiptr kQuadBytes = kGlyphQuadVertices * kGlyphFloatsPerVertex * sizeof(GLfloat);

} // namespace

Text::Text(Shader* shader, int width, int height)
    : fontScale(1.0f), textColor(1.0f, 1.0f, 1.0f, 1.0f), shader(shader), width(width),
      height(height), pixelHeight(pixelHeightFor(height)),
      projection(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height))) {
    // glUniform calls act on the program in use, so it is bound first. The values stay in the
    // program until set again: resize renews the projection, and drawPanel puts the text colour
    // back after borrowing it.
    glUseProgram(shader->program);
    glUniformMatrix4fv(shader->uniform("projection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform4f(shader->uniform("textColor"), textColor.r, textColor.g, textColor.b, textColor.a);
    glUniform4f(shader->uniform("outlineColor"), 0.0f, 0.0f, 0.0f, kOutlineAlpha);

    loadFont();
    buildQuad();
}

void Text::loadFont() {
    // A font that cannot be read, or whose glyphs do not load (a truncated file), is named in
    // one line; the game goes on without text.
    const std::string fontFile = platform::nativePath(kFontPath);
    // A null library or face marks a failed step and skips those after it. The glyph table then
    // stays empty, and the drawing methods find nothing to draw.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) {
        platform::report("ERROR::FREETYPE: Could not init FreeType Library");
        library = nullptr;
    }
    // Read by us, not by FreeType: only a regular file of a font's size is opened, so a
    // named pipe or a device in its place never holds the game.
    const platform::FileContents font = platform::readRegularFile(fontFile, kLargestFontFile);
    FT_Face face = nullptr;
    // FreeType reads a memory face straight from these bytes without copying them, so `font` has
    // to outlive `face`; it does, as it lasts to the end of the function.
    if (library != nullptr &&
        (!font || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.bytes.data()),
                                     static_cast<FT_Long>(font.bytes.size()), 0, &face))) {
        platform::report("ERROR::FREETYPE: Failed to load font " + fontFile);
        face = nullptr;
    }
    if (face != nullptr) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight));
        // Far enough for the widest outline drawn: at the thinnest scale it still keeps its
        // reach, in texels the larger the smaller the scale.
        fieldReach = std::max(kThinnestOutline / kSmallestOutlinedScale,
                              kOutlineShare * static_cast<float>(pixelHeight)) +
                     1.0f;
        glUseProgram(shader->program);
        glUniform1f(shader->uniform("fieldReach"), fieldReach);
        glUniform1f(shader->uniform("fieldPadding"),
                    static_cast<float>(OutlineField::paddingFor(fieldReach)));
        // Glyph bitmaps are tightly packed single bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A failure here is only reported: the glyphs that did load stay in the table and are
        // drawn.
        if (!loadGlyphs(face)) {
            platform::report("ERROR::FREETYPE: Failed to load the glyphs of font " + fontFile);
        }
        // The face goes before the library, since closing the library destroys the faces still
        // open in it.
        FT_Done_Face(face);
    }
    if (library != nullptr) {
        FT_Done_FreeType(library);
    }
}

int Text::pixelHeightFor(int framebufferHeight) {
    // A window kReferenceHeight high gets kPixelHeight, and one twice as high gets double. Working
    // in double rounds to the nearest pixel instead of cutting the fraction off, and the lower
    // bound still gives a usable size for a window of height 0.
    const long scaled =
        std::lround(static_cast<double>(kPixelHeight) * framebufferHeight / kReferenceHeight);
    return static_cast<int>(std::max<long>(kSmallestPixelHeight, scaled));
}

void Text::resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    projection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    glUseProgram(shader->program);
    glUniformMatrix4fv(shader->uniform("projection"), 1, GL_FALSE, glm::value_ptr(projection));
    const int wanted = pixelHeightFor(height);
    // A change of width alone, or one of height too small to move the rounded size, needs only the
    // new projection.
    if (wanted == pixelHeight) {
        return;
    }
    pixelHeight = wanted;
    // The old glyphs have to go first: insert in loadGlyphs does not replace an entry already
    // there, so the old sizes would stay and the new textures would be lost.
    deleteGlyphs();
    loadFont();
}

void Text::deleteGlyphs() {
    for (auto& entry : glyphs) {
        glDeleteTextures(1, &entry.second.texture);
    }
    glyphs.clear();
}

Text::~Text() {
    deleteGlyphs();
    glDeleteTextures(1, &panelTexture);
    glDeleteBuffers(1, &VBO);
    glDeleteVertexArrays(1, &VAO);
}

void Text::drawText(const std::string& text, float x, float y) {
    glUseProgram(shader->program);
    // The glyphs lie at the depth of their outline and of a panel under them, and must pass
    // there.
    GLint depthFunction = GL_LESS;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
    glDepthFunc(GL_LEQUAL);
    // The outlines of the whole string are drawn before any ink, so the outline of one letter
    // cannot cover the ink of its neighbour.
    if (outlined) {
        drawGlyphs(text, x, y, outlinePixels());
    }
    drawGlyphs(text, x, y, 0.0f);
    glDepthFunc(static_cast<GLenum>(depthFunction));
}

float Text::outlinePixels() const {
    return outlinePixels(fontScale);
}

float Text::outlinePixels(float scale) const {
    // In window pixels. The outline shrinks with the text only down to kThinnestOutline, so small
    // text keeps a visible rim.
    return std::max(kThinnestOutline, kOutlineShare * static_cast<float>(pixelHeight) * scale);
}

void Text::drawGlyphs(const std::string& text, float x, float y, float reach) {
    // Pen position in pixels from the bottom-left corner.
    float penX = width * x;
    // The baseline. In a window 800 high with pixelHeight 40, y = 0.25 gives 800 * 0.75 - 40 = 560
    // from the bottom, which is 240 from the top.
    const float penY = height * (1.0f - y) - pixelHeight;

    glActiveTexture(GL_TEXTURE0);
    const float s = fontScale;
    // The program reads the reach in glyph texels: one texel covers `s` pixels.
    glUniform1f(shader->uniform("outlineReach"), reach / s);
    for (const char c : text) {
        const auto found = glyphs.find(c);
        if (found == glyphs.end()) {
            continue; // no glyph: nothing drawn, pen stays
        }
        const Glyph& glyph = found->second;
        const float xpos = penX + glyph.bearing.x * s;
        // The bottom edge of the ink: a glyph 30 high with bearing 22 reaches 8 pixels below the
        // baseline at scale 1.
        const float ypos = penY - (glyph.size.y - glyph.bearing.y) * s;
        const float w = glyph.size.x * s;
        const float h = glyph.size.y * s;
        // The advance is in 1/64 pixel; whole pixels only.
        penX += (glyph.advance >> 6) * s;
        // Tested after the pen has moved, so a space still takes up its width.
        if (glyph.size.x == 0 || glyph.size.y == 0) {
            continue; // a space: no ink, no outline
        }
        // The quad grown by the reach and a pixel more, for the outline's soft rim, within
        // the padding the glyph's texture holds around its ink; v = 0 is the top row.
        const float grow =
            reach > 0.0f ? std::min(reach + 1.0f, static_cast<float>(glyph.padding) * s) : 0.0f;
        const float texelsWide = static_cast<float>(glyph.size.x + 2 * glyph.padding);
        const float texelsHigh = static_cast<float>(glyph.size.y + 2 * glyph.padding);
        // With ink 20 wide, padding 6, scale 0.5 and reach 2, the quad grows by min(3, 3) = 3
        // pixels or 6 texels, so u runs from 0 / 32 to 32 / 32, the whole texture. With reach 0 it
        // runs from 6 / 32 to 26 / 32, the ink alone.
        const float u0 = (static_cast<float>(glyph.padding) - grow / s) / texelsWide;
        const float u1 = (static_cast<float>(glyph.padding + glyph.size.x) + grow / s) / texelsWide;
        const float v0 = (static_cast<float>(glyph.padding) - grow / s) / texelsHigh;
        const float v1 = (static_cast<float>(glyph.padding + glyph.size.y) + grow / s) / texelsHigh;
        const float left = xpos - grow;
        const float right = xpos + w + grow;
        const float bottom = ypos - grow;
        const float top = ypos + h + grow;
        const GLfloat vertices[kGlyphQuadVertices][kGlyphFloatsPerVertex] = {
            {left, top, u0, v0}, {left, bottom, u0, v1},  {right, bottom, u1, v1},
            {left, top, u0, v0}, {right, bottom, u1, v1}, {right, top, u1, v0}};
        glBindTexture(GL_TEXTURE_2D, glyph.texture);
        drawQuad(vertices);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Every quad reuses the one buffer, so each is drawn right after its upload. The caller has
// already bound the program and the texture.
void Text::drawQuad(const float (&vertices)[6][4]) {
    glBindVertexArray(VAO);
    glBindBuffer(GL_ARRAY_BUFFER, VBO);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(vertices), vertices);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDrawArrays(GL_TRIANGLES, 0, kGlyphQuadVertices);
    glBindVertexArray(0);
}

// The position is the panel's top-left corner. In a 1000 x 500 window, x 0.1, y 0.2, w 0.5 and h
// 0.1 cover 100 to 600 across and 400 down to 350 from the bottom.
void Text::drawPanel(float x, float y, float w, float h, const glm::vec4& color) {
    const float left = width * x;
    const float right = width * (x + w);
    const float top = height * (1.0f - y);
    const float bottom = height * (1.0f - y - h);
    // All corners look up the middle of the single texel in panelTexture, so the panel is evenly
    // filled.
    const GLfloat vertices[kGlyphQuadVertices][kGlyphFloatsPerVertex] = {
        {left, top, 0.5f, 0.5f}, {left, bottom, 0.5f, 0.5f},  {right, bottom, 0.5f, 0.5f},
        {left, top, 0.5f, 0.5f}, {right, bottom, 0.5f, 0.5f}, {right, top, 0.5f, 0.5f}};
    glUseProgram(shader->program);
    GLint depthFunction = GL_LESS;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
    glDepthFunc(GL_LEQUAL);
    glUniform4fv(shader->uniform("textColor"), 1, glm::value_ptr(color));
    glUniform1f(shader->uniform("outlineReach"), 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, panelTexture);
    drawQuad(vertices);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUniform4fv(shader->uniform("textColor"), 1, glm::value_ptr(textColor));
    glDepthFunc(static_cast<GLenum>(depthFunction));
}

float Text::centredX(const std::string& text) const {
    return centredX(text, fontScale);
}

float Text::centredX(const std::string& text, float scale) const {
    // Text 200 pixels wide at scale 1.5 in a window 1200 wide starts at 0.5 - 300 / 2400 = 0.375:
    // it covers 450 to 750, around the middle at 600. Text wider than the window gives a negative
    // x.
    return 0.5f - advance(text) * scale / (2.0f * static_cast<float>(width));
}

void Text::drawLine(const PlacedLine& line) {
    fontScale = line.scale;
    drawText(line.text, line.x, line.y);
    // Goes back to 1, not to the scale set before the call.
    fontScale = 1.0f;
}

float Text::scaleToFit(const std::string& text, float scale, float share) const {
    const float room = share * static_cast<float>(width);
    const float wide = advance(text) * scale;
    // Only ever shrinks. With 800 pixels of room, text 1000 wide at scale 2 gets 2 * 800 / 1000 =
    // 1.6. Empty text has width 0 and keeps its scale, so nothing is divided by zero.
    return wide > room ? scale * room / wide : scale;
}

TextBox Text::box(const PlacedLine& line) const {
    // In pixels from the top-left corner, as drawGlyphs places the quads: the baseline
    // `pixelHeight` below the line's y whatever its scale.
    const float s = line.scale;
    const float baseline = static_cast<float>(height) * line.y + static_cast<float>(pixelHeight);
    float penX = static_cast<float>(width) * line.x;
    TextBox box;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    for (const char c : line.text) {
        const auto found = glyphs.find(c);
        if (found == glyphs.end()) {
            continue;
        }
        const Glyph& glyph = found->second;
        const float x = penX + static_cast<float>(glyph.bearing.x) * s;
        penX += static_cast<float>(glyph.advance >> 6) * s;
        if (glyph.size.x == 0 || glyph.size.y == 0) {
            continue;
        }
        const float glyphTop = baseline - static_cast<float>(glyph.bearing.y) * s;
        const float glyphBottom = baseline + static_cast<float>(glyph.size.y - glyph.bearing.y) * s;
        const float glyphRight = x + static_cast<float>(glyph.size.x) * s;
        // The first glyph with ink sets all four edges; merging it with the zeros they start from
        // would stretch the box to the window's corner.
        if (box.empty) {
            left = x;
            top = glyphTop;
            right = glyphRight;
            bottom = glyphBottom;
            box.empty = false;
        } else {
            left = std::min(left, x);
            top = std::min(top, glyphTop);
            right = std::max(right, glyphRight);
            bottom = std::max(bottom, glyphBottom);
        }
    }
    // Without ink the box shrinks to the line's position and stays marked empty, so it intersects
    // nothing.
    if (box.empty) {
        box.left = box.right = line.x;
        box.top = box.bottom = line.y;
        return box;
    }
    // Added whether or not `outlined` is set, so the box does not change when the outline is
    // switched on.
    const float reach = outlinePixels(s);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    box.left = (left - reach) / w;
    box.right = (right + reach) / w;
    box.top = (top - reach) / h;
    box.bottom = (bottom + reach) / h;
    return box;
}

bool TextBox::intersects(const TextBox& other) const {
    if (empty || other.empty) {
        return false;
    }
    // Strict comparisons: boxes that merely share an edge do not intersect.
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

bool TextBox::insideWindow() const {
    return empty || (left >= 0.0f && top >= 0.0f && right <= 1.0f && bottom <= 1.0f);
}

// Width at scale 1, for the callers to multiply. Each advance is cut to whole pixels as in
// drawGlyphs, 650 / 64 counting as 10, and characters without a glyph add nothing.
float Text::advance(const std::string& text) const {
    float pixels = 0.0f;
    for (const char c : text) {
        const auto found = glyphs.find(c);
        if (found != glyphs.end()) {
            pixels += static_cast<float>(found->second.advance >> 6);
        }
    }
    return pixels;
}

// `faceHandle` has to be an FT_Face whose pixel size is set, and fieldReach has to be worked out
// already. A glyph that fails is left out and the rest still load; the result then is false.
bool Text::loadGlyphs(void* faceHandle) {
    FT_Face face = static_cast<FT_Face>(faceHandle);
    bool complete = true;
    for (int code = 0; code < kGlyphCount; ++code) {
        if (FT_Load_Char(face, code, FT_LOAD_RENDER)) {
            complete = false;
            continue;
        }
        // The slot belongs to the face and is overwritten by the next FT_Load_Char, so all that is
        // needed from it is taken within this pass of the loop.
        const FT_GlyphSlot slot = face->glyph;
        const int inkWidth = static_cast<int>(slot->bitmap.width);
        const int inkRows = static_cast<int>(slot->bitmap.rows);
        const OutlineField field = OutlineField::of(slot->bitmap.buffer, inkWidth, inkRows,
                                                    slot->bitmap.pitch, fieldReach);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Relies on the unpack alignment of 1 set in loadFont: a row 33 texels wide is 99 bytes,
        // and the default of 4 would step 100 bytes per row.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, field.width, field.rows, 0, GL_RGB,
                     GL_UNSIGNED_BYTE, field.texels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The size is that of the ink without its padding, so layout ignores the padding and only
        // the texture coordinates account for it.
        const Glyph glyph = {texture, glm::ivec2(inkWidth, inkRows),
                             glm::ivec2(slot->bitmap_left, slot->bitmap_top),
                             static_cast<GLuint>(slot->advance.x), field.padding};
        glyphs.insert(std::make_pair(static_cast<char>(code), glyph));
        // Every letter and digit has ink: an empty one means the outlines were not there.
        if (std::isalnum(code) && (glyph.size.x == 0 || glyph.size.y == 0)) {
            complete = false;
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return complete;
}

void Text::buildQuad() {
    glGenVertexArrays(1, &VAO);
    glGenBuffers(1, &VBO);
    glBindVertexArray(VAO);
    glBindBuffer(GL_ARRAY_BUFFER, VBO);
    // Reserves the storage only; drawQuad fills it before each draw.
    glBufferData(GL_ARRAY_BUFFER, kQuadBytes, nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, kGlyphFloatsPerVertex, GL_FLOAT, GL_FALSE,
                          kGlyphFloatsPerVertex * sizeof(GLfloat), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);

    const GLubyte full = 255;
    glGenTextures(1, &panelTexture);
    glBindTexture(GL_TEXTURE_2D, panelTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A one-channel texture reads as full red with green and blue at 0, whereas glyph textures
    // carry three channels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &full);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace scene
} // namespace orvel
