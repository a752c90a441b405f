// Every line of text the game draws over its scene can be read: for each line of each screen
// (start, paused, the end of a game, the help over them, the settings), at two window sizes
// and with the camera also turned up to the sunlit house wall and the sky, the contrast ratio
// between the line's letters and the pixels just around them, as WCAG measures legibility
// (relative luminance of sRGB), reaches 4.5 : 1, or 3 : 1 for the large centred notices.
// Set LIDORRA_CONTRAST_PNG to a folder to also write the frames for looking at them.

#include "GameFixture.h"
#include "Screenshot.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/KeyCommands.h"
#include "passes/Text.h"
#include "platform/GlHeaders.h"
#include "settings/Settings.h"
#include "view/Camera.h"

#include <GLFW/glfw3.h>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// WCAG's thresholds: normal text, and large text (the notices, drawn at 1.5 times the font).
constexpr double kNormalContrast = 4.5;
constexpr double kLargeContrast = 3.0;
// The distance from a letter's fully covered pixels at which "around it" is read, leaving out
// every pixel the letters touch at all.
constexpr int kAround = 2;

// The relative luminance of an sRGB pixel.
double luminance(const std::uint8_t* rgb) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

using Pixels = std::set<std::pair<int, int>>; // (column, row from the top)

// The pixels of `line` drawn alone, white on black, with the game's own text: those its letters
// cover fully, and those they touch at all.
struct Glyphs {
    Pixels letters;
    Pixels ink;
};

Glyphs glyphPixels(orvel::scene::Text& text, const orvel::scene::PlacedLine& line, int width,
                   int height) {
    text.outlined = false;
    const Screenshot alone = Screenshot::ofDrawing(width, height, [&] { text.drawLine(line); });
    text.outlined = true;
    Glyphs glyphs;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t red = alone.pixel(x, y)[0];
            if (red >= 250) {
                glyphs.letters.insert({x, y});
            }
            if (red > 0) {
                glyphs.ink.insert({x, y});
            }
        }
    }
    return glyphs;
}

// The pixels exactly `distance` away from `covered` (the largest of the two axes' distances)
// that are none of `ink`.
Pixels ringAround(const Pixels& covered, const Pixels& ink, int distance, int width, int height) {
    const auto within = [&](int reach) {
        Pixels grown;
        for (const auto& p : covered) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int x = p.first + dx;
                    const int y = p.second + dy;
                    if (x >= 0 && y >= 0 && x < width && y < height) {
                        grown.insert({x, y});
                    }
                }
            }
        }
        return grown;
    };
    const Pixels inner = within(distance - 1);
    Pixels ring;
    for (const auto& p : within(distance)) {
        if (inner.count(p) == 0 && ink.count(p) == 0) {
            ring.insert(p);
        }
    }
    return ring;
}

double meanLuminance(const Screenshot& frame, const Pixels& pixels) {
    double sum = 0.0;
    for (const auto& p : pixels) {
        sum += luminance(frame.pixel(p.first, p.second));
    }
    return pixels.empty() ? 0.0 : sum / static_cast<double>(pixels.size());
}

struct Size {
    int width;
    int height;
};

class TextContrastTest : public GameFixture, public ::testing::WithParamInterface<Size> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        build(false, GetParam().width, GetParam().height);
        loop->useSettings(&settings, ""); // kept nowhere
    }

    void press(int key) { orvel::loop::onKey(context->window, key, 0, GLFW_PRESS, 0); }
    void advance(int ticks = 1) { step(ticks, 1.0 / 60.0); }

    // Draws the frame and checks every line drawn over it.
    void expectLegible(const std::string& name) {
        const int width = GetParam().width;
        const int height = GetParam().height;
        loop->render();
        const Screenshot frame = Screenshot::readFramebuffer(width, height);
        if (const char* folder = std::getenv("LIDORRA_CONTRAST_PNG")) {
            frame.savePng(std::string(folder) + "/" + name + "-" + std::to_string(width) + ".png");
        }
        const std::vector<orvel::scene::PlacedLine> lines = loop->overlayLines();
        ASSERT_FALSE(lines.empty()) << name;
        for (const orvel::scene::PlacedLine& line : lines) {
            const Glyphs glyphs = glyphPixels(*loop->text, line, width, height);
            if (glyphs.letters.empty()) {
                continue; // a line of spaces, or one off the window
            }
            const double inside = meanLuminance(frame, glyphs.letters);
            const double around = meanLuminance(
                frame, ringAround(glyphs.letters, glyphs.ink, kAround, width, height));
            const double ratio =
                (std::max(inside, around) + 0.05) / (std::min(inside, around) + 0.05);
            const double wanted = line.scale > 1.0f ? kLargeContrast : kNormalContrast;
            EXPECT_GE(ratio, wanted)
                << name << " at " << width << " x " << height << ": \"" << line.text
                << "\" (letters " << inside << ", around " << around << ")";
        }
        glViewport(0, 0, width, height);
    }

    // Each screen, from the camera's place now.
    void expectEveryScreenLegible(const std::string& view) {
        expectLegible(view + "-start");
        // The scene drawn as lines, the text over it filled as ever.
        press(GLFW_KEY_F3);
        ASSERT_TRUE(loop->wireFrame);
        expectLegible(view + "-wire-frame");
        press(GLFW_KEY_F3);
        press(GLFW_KEY_F1);
        expectLegible(view + "-help-over-start");
        press(GLFW_KEY_F1);
        press(GLFW_KEY_O);
        ASSERT_TRUE(loop->settingsOpen());
        expectLegible(view + "-settings");
        press(GLFW_KEY_O);
        press(GLFW_KEY_S);
        advance();
        press(GLFW_KEY_P);
        advance();
        ASSERT_TRUE(loop->paused);
        expectLegible(view + "-paused");
        press(GLFW_KEY_P);
        loop->gameState->timeLeft = 0.01; // the clock runs out
        advance(2);
        ASSERT_TRUE(loop->gameState->isOver());
        expectLegible(view + "-end");
        press(GLFW_KEY_F1);
        expectLegible(view + "-help-over-end");
        press(GLFW_KEY_F1);
    }

    Settings settings;
};

} // namespace

TEST_P(TextContrastTest, EveryLineReadsOverTheScene) {
    expectEveryScreenLegible("pool");
}

TEST_P(TextContrastTest, EveryLineReadsOverTheHouseWallAndTheSky) {
    // Looking up over the pool, the sunlit wall and the sky fill the upper half and more.
    loop->camera->addPitch(20.0f);
    advance();
    expectEveryScreenLegible("house");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextContrastTest,
                         ::testing::Values(Size{1024, 768}, Size{640, 480}),
                         [](const ::testing::TestParamInfo<Size>& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });
