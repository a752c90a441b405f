/*
 * Draws text into a small window, reads the pixels back and compares where the ink landed with the
 * glyph metrics the text object itself holds. Order matters in each test that draws: the font file
 * goes into the temporary working directory first, then the GL context is made, then the font
 * program, and last the text object, which finds the font by a relative path. Drawing adds to what
 * the window already shows, so the window is cleared before each picture that is measured on its
 * own.
 */
#include "passes/Text.h"

#include "DataFixture.h"
#include "GlTestContext.h"
#include "TempDir.h"
#include "platform/GlHeaders.h"
#include "view/HelpOverlay.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

using orvel::scene::Text;

namespace {

constexpr int kTextWidth = 320;
constexpr int kTextHeight = 240;
// Copying this file throws when it is not installed, so the tests that need a whole font fail at
// once.
const char* const kDebianOcrA = "/usr/share/fonts/truetype/ocr-a/OCRA.ttf";

// Lit pixels of the window: count and bounding box (x from the left, y from the bottom).
struct Coverage {
    int count = 0;
    // The box starts inside out, so the first lit pixel sets all four sides. With nothing lit,
    // count stays 0 and right stays -1.
    int left = kTextWidth, right = -1, bottom = kTextHeight, top = -1;
};

// Needs a current GL context. Rows come bottom first, so a larger y is higher in the window,
// unlike the positions given to drawText, which run down from the top.
Coverage readCoverage() {
    std::vector<unsigned char> pixels(kTextWidth * kTextHeight * 4);
    glReadPixels(0, 0, kTextWidth, kTextHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Coverage c;
    for (int y = 0; y < kTextHeight; ++y) {
        for (int x = 0; x < kTextWidth; ++x) {
            // Only the red byte is looked at. Faint edge pixels at 64 or below do not count, which
            // is one reason the box checks allow a pixel either way.
            if (pixels[4 * (y * kTextWidth + x)] > 64) {
                ++c.count;
                c.left = std::min(c.left, x);
                c.right = std::max(c.right, x);
                c.bottom = std::min(c.bottom, y);
                c.top = std::max(c.top, y);
            }
        }
    }
    return c;
}

// A working directory holding the font under the game's name (OCR-A from Debian until the
// game's own font lands), and a window drawing text the way the frame does.
class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The working directory belongs to the whole process, so it is remembered here and put
        // back in TearDown, or later tests would start in this test's folder.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    void installFont() {
        std::filesystem::create_directories(folder.path / "Models/fonts");
        // The copy is a TrueType file under an .otf name, which works because FreeType goes by a
        // file's content and not its extension. copy_file refuses to overwrite, so call this once
        // per test.
        std::filesystem::copy_file(kDebianOcrA, folder.path / "Models/fonts/OCRAStd.otf");
    }
    // Clears the window and draws with the scene pass's blending.
    void clearWindow() {
        glViewport(0, 0, kTextWidth, kTextHeight);
        // On black, whatever readCoverage counts as lit must come from the text.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    TempDir folder;
    std::filesystem::path previous;
};

} // namespace

TEST_F(TextTest, GlyphLandsInItsBoxBelowTheTopLeftPoint) {
    installFont();
    GlTestContext context(kTextWidth, kTextHeight);
    const std::unique_ptr<Shader> fontProgram = loadDataProgram("Font");
    Text text(fontProgram.get(), kTextWidth, kTextHeight);
    ASSERT_EQ(text.glyphs.size(), 128u);
    const orvel::scene::Glyph& h = text.glyphs.at('H');
    ASSERT_GT(h.size.x, 0);

    clearWindow();
    text.drawText("H", 0.1f, 0.1f);
    const Coverage c = readCoverage();
    // Pen at x = 32, baseline one pixel height (12 in a window 240 high) below y = 24 from the
    // top: 240 - 24 - 12 = 204.
    ASSERT_EQ(text.pixelHeight, 12);
    const int baseline = 204;
    // bearing.y runs from the baseline up to the bitmap's top, so size.y less bearing.y is the
    // part hanging below the baseline.
    const int boxBottom = baseline - (h.size.y - h.bearing.y);
    EXPECT_GT(c.count, 20);
    EXPECT_NEAR(c.left, 32 + h.bearing.x, 1);
    // The last column is inclusive: a glyph 7 wide starting at column 34 ends at 40, hence the -1.
    EXPECT_NEAR(c.right, 32 + h.bearing.x + h.size.x - 1, 1);
    EXPECT_NEAR(c.bottom, boxBottom, 1);
    EXPECT_NEAR(c.top, boxBottom + h.size.y - 1, 1);
}

TEST_F(TextTest, SpaceAdvancesThePenWithoutDrawing) {
    installFont();
    GlTestContext context(kTextWidth, kTextHeight);
    const std::unique_ptr<Shader> fontProgram = loadDataProgram("Font");
    Text text(fontProgram.get(), kTextWidth, kTextHeight);
    const orvel::scene::Glyph& space = text.glyphs.at(' ');
    // FreeType gives advances in 64ths of a pixel, so an advance of 640 is 10 pixels.
    ASSERT_GT(space.advance >> 6, 0u);

    clearWindow();
    text.drawText("   ", 0.1f, 0.1f);
    EXPECT_EQ(readCoverage().count, 0);

    // No clear is needed first, as the spaces were just shown to leave the window black.
    text.drawText("H", 0.1f, 0.1f);
    const int alone = readCoverage().left;
    clearWindow();
    text.drawText("  H", 0.1f, 0.1f);
    EXPECT_EQ(readCoverage().left, alone + 2 * static_cast<int>(space.advance >> 6));

    // Codes without a glyph neither draw nor move the pen.
    clearWindow();
    // Both bytes lie above 127, outside the 128 cached codes. The hex escape ends at H only
    // because H is no hex digit; a letter from A to F there would be read as part of the escape.
    text.drawText("\xC3\xA9H", 0.1f, 0.1f);
    EXPECT_EQ(readCoverage().left, alone);
}

TEST_F(TextTest, ScaleGrowsTheGlyphButKeepsThePixelHeightDrop) {
    installFont();
    GlTestContext context(kTextWidth, kTextHeight);
    const std::unique_ptr<Shader> fontProgram = loadDataProgram("Font");
    Text text(fontProgram.get(), kTextWidth, kTextHeight);
    clearWindow();
    text.drawText("H", 0.5f, 0.0f);
    const Coverage normal = readCoverage();
    clearWindow();
    text.fontScale = 1.5f;
    text.drawText("H", 0.5f, 0.0f);
    const Coverage large = readCoverage();

    // The pen's baseline stays one pixel height below the top edge; only the part of the
    // glyph below the baseline grows with the scale.
    const orvel::scene::Glyph& h = text.glyphs.at('H');
    const int below = h.size.y - h.bearing.y;
    const int drop = text.pixelHeight;
    EXPECT_NEAR(normal.bottom, kTextHeight - drop - below, 1);
    // The drop is 12 at both scales. Were it scaled too, the baseline would sit at 240 - 18 = 222
    // instead of 228, well outside the tolerance.
    EXPECT_NEAR(large.bottom, kTextHeight - drop - below * 1.5, 1);
    const int normalHeight = normal.top - normal.bottom + 1;
    const int largeHeight = large.top - large.bottom + 1;
    EXPECT_NEAR(largeHeight, normalHeight * 1.5, 1.5);
    const int normalWidth = normal.right - normal.left + 1;
    EXPECT_NEAR(large.right - large.left + 1, normalWidth * 1.5, 1.5);
}

TEST_F(TextTest, CentredTextHasEqualMarginsAtEitherScale) {
    installFont();
    GlTestContext context(kTextWidth, kTextHeight);
    const std::unique_ptr<Shader> fontProgram = loadDataProgram("Font");
    Text text(fontProgram.get(), kTextWidth, kTextHeight);
    const struct {
        const char* text;
        float scale;
    } cases[] = {{"GAME PAUSED", 1.0f}, {"GAME PAUSED", 1.5f}, {"YOU WON!", 1.5f}, {"H", 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.scale));
        // Set before centredX is asked, so that the position and the drawing use the same scale.
        text.fontScale = c.scale;
        clearWindow();
        text.drawText(c.text, text.centredX(c.text), 0.4f);
        const Coverage ink = readCoverage();
        ASSERT_GT(ink.count, 0);
        // The advances are centred, so the ink's margins differ by the first glyph's left
        // side bearing less the last one's right side bearing.
        const std::string s = c.text;
        const orvel::scene::Glyph& first = text.glyphs.at(s.front());
        const orvel::scene::Glyph& last = text.glyphs.at(s.back());
        // What is left of the advance after the left bearing and the bitmap: an advance of 10, a
        // bearing of 1 and a width of 7 leave 2.
        const float rightBearing =
            static_cast<float>(last.advance >> 6) - last.bearing.x - last.size.x;
        // Left margin less right margin. With a first bearing of 1, a right bearing of 2 and scale
        // 1.5, the difference expected is -1.5 pixels.
        EXPECT_NEAR(ink.left - (kTextWidth - 1 - ink.right),
                    (first.bearing.x - rightBearing) * c.scale, 2.0f);
    }
    text.fontScale = 1.0f;
}

TEST_F(TextTest, GlyphsFollowTheWindowHeight) {
    const struct {
        int height;
        int pixels;
    } sizes[] = {{768, 26}, {600, 20}, {480, 16}, {1080, 37}, {2160, 73}, {360, 12}, {240, 12}};
    // The size is about a thirtieth of the window height, but not below 12 here: 240 would give
    // about 8, yet expects the same 12 as 360.
    for (const auto& s : sizes) {
        EXPECT_EQ(Text::pixelHeightFor(s.height), s.pixels) << s.height;
    }

    installFont();
    GlTestContext context(kTextWidth, kTextHeight);
    const std::unique_ptr<Shader> fontProgram = loadDataProgram("Font");
    Text text(fontProgram.get(), kTextWidth, kTextHeight);
    // Copied out rather than held by reference, because the cache is rebuilt further down.
    const int smallH = text.glyphs.at('H').size.y;
    const GLuint smallTexture = text.glyphs.at('H').texture;
    // Same pixel height: the cache stays; another one: rebuilt, the old textures freed.
    text.resize(kTextWidth + 40, kTextHeight + 10);
    // A height of 250 still gives 12 pixels, so the texture name must not change.
    EXPECT_EQ(text.glyphs.at('H').texture, smallTexture);
    text.resize(1024, 768);
    EXPECT_EQ(text.pixelHeight, 26);
    EXPECT_EQ(text.glyphs.size(), 128u);
    EXPECT_GT(text.glyphs.at('H').size.y, smallH * 3 / 2);
    EXPECT_EQ(text.width, 1024);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextTest, AMissingOrBrokenFontIsNamedInOneLineAndTextDrawsNothing) {
    struct Case {
        const char* what;
        std::streamoff keptBytes; // of the real font; -1: no font file at all, -2: a named
                                  // pipe in its place, -3: a link to an endless device
        std::string output;
    };
    const Case cases[] = {
        // Neither may hold the game or fill its memory.
        {"named pipe", -2, "ERROR::FREETYPE: Failed to load font Models/fonts/OCRAStd.otf\n"},
        {"device", -3, "ERROR::FREETYPE: Failed to load font Models/fonts/OCRAStd.otf\n"},
        {"missing", -1, "ERROR::FREETYPE: Failed to load font Models/fonts/OCRAStd.otf\n"},
        {"not a font", 0, "ERROR::FREETYPE: Failed to load font Models/fonts/OCRAStd.otf\n"},
        {"truncated", 4096,
         "ERROR::FREETYPE: Failed to load the glyphs of font Models/fonts/OCRAStd.otf\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the previous case's file, since mkfifo and create_symlink fail on an
        // existing path. A link is removed itself, not the device it points to.
        std::filesystem::remove_all(folder.path / "Models");
        if (c.keptBytes <= -2) {
            std::filesystem::create_directories(folder.path / "Models/fonts");
            const std::filesystem::path font = folder.path / "Models/fonts/OCRAStd.otf";
            if (c.keptBytes == -2) {
                // Opening a pipe for reading normally blocks until a writer comes, and none does
                // here, so a loader that simply opened the path would hang.
                ASSERT_EQ(mkfifo(font.c_str(), 0600), 0);
            } else {
                // This device never reaches an end, so reading the file whole would go on until
                // memory ran out.
                std::filesystem::create_symlink("/dev/zero", font);
            }
        }
        if (c.keptBytes >= 0) {
            std::ifstream font(kDebianOcrA, std::ios::binary);
            std::string bytes(static_cast<size_t>(c.keptBytes), '\0');
            // Keeping 0 bytes leaves an empty file that is refused outright. Keeping 4096 leaves
            // enough for the font to open, and the failure comes only at its glyphs, hence the
            // other message.
            font.read(bytes.data(), c.keptBytes);
            folder.write("Models/fonts/OCRAStd.otf", bytes);
        }
        GlTestContext context(kTextWidth, kTextHeight);
        ::testing::internal::CaptureStdout();
        // Built while stdout is captured, so the comparison also demands that loading the program
        // prints nothing.
        const std::unique_ptr<Shader> fontProgram = loadDataProgram("Font");
        Text text(fontProgram.get(), kTextWidth, kTextHeight);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.output);
        clearWindow();
        text.drawText("Time: 01:30", 0.001f, 0.001f);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(TextTest, HelpOverlayFillsTheLowerPartInTwoColumns) {
    installFont();
    GlTestContext context(kTextWidth, kTextHeight);
    const std::unique_ptr<Shader> fontProgram = loadDataProgram("Font");
    Text text(fontProgram.get(), kTextWidth, kTextHeight);
    HelpOverlay overlay(&text);
    clearWindow();
    overlay.draw();
    // The overlay must leave the shared text object at normal scale, or lines drawn after it would
    // change size.
    EXPECT_EQ(text.fontScale, 1.0f);

    std::vector<unsigned char> pixels(kTextWidth * kTextHeight * 4);
    glReadPixels(0, 0, kTextWidth, kTextHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Counts lit pixels in a half-open box, x1 and y1 excluded, with y from the bottom.
    auto litIn = [&](int x0, int x1, int y0, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += pixels[4 * (y * kTextWidth + x)] > 64;
            }
        }
        return count;
    };
    // The first line starts half-way down the window; nothing above it.
    const int firstBaseline = static_cast<int>(kTextHeight * (1.0f - 0.5f)) - 26;
    // firstBaseline is 120 - 26 = 94, so rows 114 and up must be dark.
    EXPECT_EQ(litIn(0, kTextWidth, firstBaseline + 20, kTextHeight), 0);
    // The left count stops at column 158 and the right one starts at 160, so each column must have
    // ink of its own.
    EXPECT_GT(litIn(0, kTextWidth / 2 - 2, 0, firstBaseline + 20), 100);      // controls
    EXPECT_GT(litIn(kTextWidth / 2, kTextWidth, 0, firstBaseline + 20), 100); // render toggles
}
