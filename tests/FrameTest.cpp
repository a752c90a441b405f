// Whole frames of the game, drawn by the coordinator into a small window and read back:
// what is on screen before the first start and at the end of a game, the glow of the mice,
// the render toggles, and the GL state a frame leaves behind. Set LIDORRA_FRAME_PNG to a
// folder to also write the pictures for looking at them.

#include "GameFixture.h"
#include "TempDir.h"
#include "replay/BestTime.h"

#include "Screenshot.h"
#include "TextProbe.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/KeyCommands.h"
#include "passes/Text.h"
#include "platform/GlHeaders.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "settings/Settings.h"
#include "view/Camera.h"
#include "view/StatusMessage.h"
#include "world/Hero.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using orvel::scene::SceneObject;

// Notices are drawn centred at 1.5 times the font size.
TextProbe notice(int width, int height, const std::string& text, float y) {
    return TextProbe(width, height, text, TextProbe::kCentred, y, 1.5f);
}

class FrameTest : public GameFixture {
  protected:
    // Builds the game in a window of the given size.
    void open(int windowWidth = kWidth, int windowHeight = kHeight) {
        width = windowWidth;
        height = windowHeight;
        build(false, width, height);
    }
    void press(int key) { orvel::loop::onKey(context->window, key, 0, GLFW_PRESS, 0); }

    // Draws one frame and reads the window back, row 0 at the top.
    Screenshot frame(const std::string& name) {
        loop->render();
        Screenshot shot = Screenshot::readFramebuffer(width, height);
        if (const char* folder = std::getenv("LIDORRA_FRAME_PNG")) {
            shot.savePng(std::string(folder) + "/" + name + ".png");
        }
        return shot;
    }

    SceneObject* first(int type, int skip = 0) {
        for (SceneObject* object : loop->world->objects) {
            if (object->objectType == type && skip-- == 0) {
                return object;
            }
        }
        ADD_FAILURE() << "no object of type " << type;
        return nullptr;
    }
    // Moves the path objects that could stand between the camera and `spot` out of sight,
    // under the pool floor.
    void clearSightOf(glm::vec3 spot, const SceneObject* keep) {
        const glm::vec3 eye = cameraPosition();
        for (SceneObject* object : loop->world->objects) {
            const glm::vec3 p(object->modelMatrix[3]);
            const float along = glm::clamp(
                glm::dot(p - eye, spot - eye) / glm::dot(spot - eye, spot - eye), 0.0f, 1.0f);
            const bool onPath = object->objectType != HeroPart && object->objectType != Scenery;
            if (object != keep && onPath && glm::length(eye + along * (spot - eye) - p) < 5.0f) {
                object->modelMatrix[3] = glm::vec4(p.x, -40.0f, p.z, 1.0f);
            }
        }
    }
    glm::vec3 cameraPosition() const { return glm::vec3(loop->camera->cameraMatrix[3]); }
    // Level directions from the camera: towards its target, and to the right of that.
    glm::vec3 groundAhead() const {
        glm::vec3 ahead = loop->camera->target - cameraPosition();
        ahead.y = 0.0f;
        return glm::normalize(ahead);
    }
    glm::vec3 groundSide() const { return glm::cross(groundAhead(), glm::vec3(0.0f, 1.0f, 0.0f)); }
    // Where a world point lands in the window: column, row from the top.
    glm::ivec2 onScreen(glm::vec3 world) const {
        const glm::vec4 clip = loop->viewProjection * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::ivec2((ndc.x * 0.5f + 0.5f) * width, (0.5f - ndc.y * 0.5f) * height);
    }
    // How many pixels of the square of side 2·half+1 around `at` are clearly brighter in
    // `after` than in `before`.
    static int brighter(const Screenshot& before, const Screenshot& after, glm::ivec2 at,
                        int half) {
        int count = 0;
        for (int y = std::max(0, at.y - half); y <= std::min(before.height - 1, at.y + half); ++y) {
            for (int x = std::max(0, at.x - half); x <= std::min(before.width - 1, at.x + half);
                 ++x) {
                const std::uint8_t* a = before.pixel(x, y);
                const std::uint8_t* b = after.pixel(x, y);
                count += (b[0] + b[1] + b[2] > a[0] + a[1] + a[2] + 6) ? 1 : 0;
            }
        }
        return count;
    }
    // Share of the pixels in rows [top, bottom) that differ by more than `tolerance` in a
    // channel.
    static double changed(const Screenshot& a, const Screenshot& b, int top, int bottom,
                          int tolerance = 8) {
        long count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < a.width; ++x) {
                for (int c = 0; c < 3; ++c) {
                    if (std::abs(a.pixel(x, y)[c] - b.pixel(x, y)[c]) > tolerance) {
                        ++count;
                        break;
                    }
                }
            }
        }
        return static_cast<double>(count) / (static_cast<double>(bottom - top) * a.width);
    }

    int width = kWidth;
    int height = kHeight;
};

} // namespace

TEST_F(FrameTest, TheStartScreenShowsTheBestTimeUnderThePromptWhenThereIsOne) {
    const int w = 800, h = 600;
    const TextProbe prompt = notice(w, h, "Press 'S' to start the game...", 0.6f);
    const TextProbe best = notice(w, h, "Best: 00:57", 0.66f);
    TempDir data;
    data.write("best-time", "57.900\n");
    open(w, h);
    EXPECT_FALSE(best.shownIn(frame("no-best-time"))) << "no best time kept yet";

    loop->results->bestTime = std::make_unique<BestTime>((data.path / "best-time").string());
    const Screenshot shot = frame("best-time");
    EXPECT_TRUE(prompt.shownIn(shot));
    EXPECT_TRUE(best.shownIn(shot));
}

TEST_F(FrameTest, BeforeTheFirstStartTheSceneThePromptAndTheHudAreShown) {
    // A window wide enough for the HUD lines to stand apart and the frame rate to fit.
    const int w = 800, h = 600;
    const TextProbe prompt = notice(w, h, "Press 'S' to start the game...", 0.6f);
    const TextProbe time(w, h, "Time: 01:30", 0.001f, 0.001f, 1.0f);
    const TextProbe mice(w, h, "Mice left: 6", 0.001f, 0.05f, 1.0f);
    const TextProbe miceCount(w, h, "Mice left: 6", 0.001f, 0.05f, 1.0f, "Mice left: ");
    const TextProbe lives(w, h, "Life left: 3", 0.001f, 0.1f, 1.0f);
    const TextProbe livesCount(w, h, "Life left: 3", 0.001f, 0.1f, 1.0f, "Life left: ");
    const TextProbe fps(w, h, "FPS: 0", 0.9f, 0.001f, 0.5f);
    const TextProbe fpsCount(w, h, "FPS: 0", 0.9f, 0.001f, 0.5f, "FPS: ");
    const TextProbe otherCount(w, h, "Mice left: 5", 0.001f, 0.05f, 1.0f, "Mice left: ");
    open(w, h);

    const Screenshot shot = frame("before-start");
    for (const TextProbe* probe :
         {&prompt, &time, &mice, &miceCount, &lives, &livesCount, &fps, &fpsCount}) {
        EXPECT_TRUE(probe->shownIn(shot)) << "text probe " << probe - &prompt;
    }
    EXPECT_FALSE(otherCount.shownIn(shot)) << "the probe cannot tell digits apart";

    // Sky above the hedge, water below the notice: blue dominates both.
    auto blueShare = [&](int top, int bottom) {
        long blue = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = shot.pixel(x, y);
                blue += (p[2] > 120 && p[2] > p[0] + 30) ? 1 : 0;
            }
        }
        return static_cast<double>(blue) / ((bottom - top) * w);
    };
    EXPECT_GT(blueShare(0, h / 10), 0.5) << "no sky at the top";
    EXPECT_GT(blueShare(h * 3 / 4, h), 0.4) << "no water at the bottom";
}

namespace {

// How a screen looks to a viewer without red (protanopia) or green (deuteranopia) cones:
// the usual simulation matrices, applied to the colours read back.
struct Deficiency {
    const char* name;
    float matrix[3][3];
};
const Deficiency kRedGreenBlindness[] = {
    {"deuteranopia", {{0.625f, 0.375f, 0.0f}, {0.7f, 0.3f, 0.0f}, {0.0f, 0.3f, 0.7f}}},
    {"protanopia", {{0.567f, 0.433f, 0.0f}, {0.558f, 0.442f, 0.0f}, {0.0f, 0.242f, 0.758f}}},
};

glm::vec3 seenWith(const Deficiency& d, const std::uint8_t* rgb) {
    glm::vec3 seen;
    for (int r = 0; r < 3; ++r) {
        seen[r] = d.matrix[r][0] * rgb[0] + d.matrix[r][1] * rgb[1] + d.matrix[r][2] * rgb[2];
    }
    return seen;
}

// Pixels of the square of side 2·half+1 around `at` that look clearly different to a viewer
// with deficiency `d` in `a` and in `b`, and of those the ones that look near white in `b`.
struct Seen {
    int different = 0;
    int whiteInB = 0;
};
Seen differenceSeen(const Deficiency& d, const Screenshot& a, const Screenshot& b, glm::ivec2 at,
                    int half) {
    Seen seen;
    for (int y = std::max(0, at.y - half); y <= std::min(a.height - 1, at.y + half); ++y) {
        for (int x = std::max(0, at.x - half); x <= std::min(a.width - 1, at.x + half); ++x) {
            const glm::vec3 before = seenWith(d, a.pixel(x, y));
            const glm::vec3 after = seenWith(d, b.pixel(x, y));
            if (glm::length(after - before) > 40.0f) {
                ++seen.different;
                const float lowest = std::min({after.r, after.g, after.b});
                const float highest = std::max({after.r, after.g, after.b});
                seen.whiteInB += lowest > 150.0f && highest - lowest < 50.0f ? 1 : 0;
            }
        }
    }
    return seen;
}

} // namespace

TEST_F(FrameTest, AMarkedHarmfulMouseStillStandsOutToRedGreenColourBlindEyes) {
    open();
    Settings settings;
    loop->useSettings(&settings, ""); // kept nowhere
    // A mouse and a harmful one side by side just ahead of the cat, turned the same way, seen
    // from the camera's default distance.
    SceneObject* mouse = first(Mouse);
    SceneObject* harmful = first(GreenMouse);
    const glm::vec3 target = loop->camera->target;
    const glm::vec3 spots[2] = {target + 3.0f * groundAhead() + 2.5f * groundSide(),
                                target + 3.0f * groundAhead() - 2.5f * groundSide()};
    clearSightOf(spots[0], mouse);
    clearSightOf(spots[1], harmful);
    mouse->modelMatrix[3] = glm::vec4(spots[0], 1.0f);
    harmful->modelMatrix = mouse->modelMatrix;
    harmful->modelMatrix[3] = glm::vec4(spots[1], 1.0f);
    const glm::ivec2 at[2] = {onScreen(spots[0]), onScreen(spots[1])};

    const Screenshot plain = frame("harmful-unmarked");
    settings.markHarmfulMice = true;
    loop->applySettings();
    const Screenshot marked = frame("harmful-marked");
    for (const Deficiency& d : kRedGreenBlindness) {
        SCOPED_TRACE(d.name);
        // The harmful mouse gains a marking in white, which no lack of red or green cones
        // hides; the other mouse looks exactly as before.
        const Seen onHarmful = differenceSeen(d, plain, marked, at[1], 20);
        const Seen onMouse = differenceSeen(d, plain, marked, at[0], 20);
        EXPECT_GE(onHarmful.different, 20);
        EXPECT_GE(onHarmful.whiteInB, 10);
        EXPECT_EQ(onMouse.different, 0);
    }
    // Switched off, the marking goes again.
    settings.markHarmfulMice = false;
    loop->applySettings();
    const Screenshot again = frame("harmful-unmarked-again");
    EXPECT_EQ(differenceSeen(kRedGreenBlindness[0], plain, again, at[1], 20).different, 0);
}

TEST_F(FrameTest, AGlowingMouseBrightensItsSurroundingsUnlessSomethingHidesIt) {
    open();
    SceneObject* mouse = first(Mouse);
    // The mouse a little ahead of the cat and to its side, in plain view.
    const glm::vec3 target = loop->camera->target;
    const glm::vec3 ahead = groundAhead();
    const glm::vec3 side = groundSide();
    const glm::vec3 spot = target + 6.0f * ahead + 4.0f * side;
    mouse->modelMatrix[3] = glm::vec4(spot, 1.0f);
    clearSightOf(spot, mouse);
    const glm::ivec2 at = onScreen(spot);
    ASSERT_TRUE(at.x > 20 && at.x < width - 20 && at.y > 20 && at.y < height - 20);

    auto lookAround = [&](bool glow, const std::string& name) {
        mouse->glow = glow;
        return frame(name);
    };
    const Screenshot plain = lookAround(false, "glow-off");
    const Screenshot glowing = lookAround(true, "glow-on");
    EXPECT_GT(brighter(plain, glowing, at, 20), 60) << "the glow does not show";
    EXPECT_EQ(brighter(glowing, plain, at, 20), 0) << "the glow darkens";

    // Whatever stands between the camera and the mouse hides the mouse and its glow: a beach
    // ball of the path, and the cat, which comes after every path object in the world's list.
    SceneObject* ball = nullptr;
    for (SceneObject* object : loop->world->objects) {
        if (object->objectType == Solid && object->radius == 1.5f && object->height == 2.5f) {
            ball = object;
            break;
        }
    }
    ASSERT_NE(ball, nullptr);
    const struct {
        const char* name;
        SceneObject* occluder;
        float towardsCamera; // share of the way from the mouse to the camera
        float lowered;       // from the line of sight to the model's origin
    } occluders[] = {{"ball", ball, 0.3f, 0.0f}, {"cat", loop->world->hero->body, 0.6f, 1.0f}};
    for (const auto& c : occluders) {
        SCOPED_TRACE(c.name);
        const glm::mat4 saved = c.occluder->modelMatrix;
        c.occluder->modelMatrix[3] = glm::vec4(spot + c.towardsCamera * (cameraPosition() - spot) -
                                                   glm::vec3(0.0f, c.lowered, 0.0f),
                                               1.0f);
        const Screenshot hiddenPlain = lookAround(false, std::string("hidden-by-") + c.name);
        const Screenshot hiddenGlowing =
            lookAround(true, std::string("hidden-by-") + c.name + "-glowing");
        EXPECT_EQ(brighter(hiddenPlain, hiddenGlowing, at, 20), 0) << "the glow shines through";
        c.occluder->modelMatrix = saved;
    }
}

TEST_F(FrameTest, TheGlowOfAMouseAtOneEdgeStaysOffTheOtherEdge) {
    open();
    SceneObject* mouse = first(Mouse);
    const glm::vec3 target = loop->camera->target;
    const glm::vec3 ahead = groundAhead();
    const glm::vec3 side = groundSide();
    // Slide the mouse sideways until it sits on the window's left edge.
    glm::vec3 spot = target + 6.0f * ahead;
    for (int i = 0; i < 400 && onScreen(spot).x > 3; ++i) {
        spot -= 0.05f * side;
    }
    mouse->modelMatrix[3] = glm::vec4(spot, 1.0f);
    clearSightOf(spot, mouse);
    const glm::ivec2 at = onScreen(spot);
    ASSERT_LE(at.x, 3);
    ASSERT_TRUE(at.y > 20 && at.y < height - 20);

    mouse->glow = false;
    const Screenshot plain = frame("edge-glow-off");
    mouse->glow = true;
    const Screenshot glowing = frame("edge-glow-on");
    EXPECT_GT(brighter(plain, glowing, glm::ivec2(0, at.y), 20), 20) << "no glow at the mouse";
    EXPECT_EQ(brighter(plain, glowing, glm::ivec2(width - 1, at.y), 20), 0)
        << "the glow wraps round to the other edge";
}

TEST_F(FrameTest, WireFrameDrawsLinesAndSwitchesBack) {
    open();
    const Screenshot filled = frame("filled");
    press(GLFW_KEY_F3);
    ASSERT_TRUE(loop->wireFrame);
    const Screenshot lines = frame("wire-frame");
    EXPECT_GT(changed(filled, lines, 0, height), 0.3);
    // Between the lines of the sky the cleared black shows through.
    long dark = 0;
    for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = lines.pixel(x, height / 8);
        dark += (p[0] + p[1] + p[2] < 30) ? 1 : 0;
    }
    EXPECT_GT(dark, width / 2);

    press(GLFW_KEY_F3);
    loop->statusMessage->secondsLeft = 0.0; // without the confirmation the frames match
    const Screenshot again = frame("filled-again");
    loop->statusMessage->secondsLeft = 0.0;
    EXPECT_LT(changed(filled, again, 0, height, 2), 0.001);
}

TEST_F(FrameTest, WithoutTransparencyTheFrameIsStillWholeWithItsSky) {
    open();
    loop->text->outlined = false; // the letters' dark outlines are no missing parts
    // In a game: the start screen's title stands in the upper third, where the sky is compared.
    press(GLFW_KEY_S);
    const Screenshot blended = frame("blended");
    press(GLFW_KEY_F9);
    ASSERT_FALSE(loop->transparency);
    loop->statusMessage->secondsLeft = 0.0;
    const Screenshot opaque = frame("opaque");
    // The sky and the far side of the pool look the same; only what blends differs.
    EXPECT_LT(changed(blended, opaque, 0, height / 3), 0.05);
    long black = 0;
    for (size_t i = 0; i + 2 < opaque.rgb.size(); i += 3) {
        black += (opaque.rgb[i] + opaque.rgb[i + 1] + opaque.rgb[i + 2] < 15) ? 1 : 0;
    }
    EXPECT_LT(black, static_cast<long>(width) * height / 100) << "parts of the frame are missing";
}

TEST_F(FrameTest, TheFilterTogglesChangeSharpnessNotLighting) {
    open();
    // The start ball under the cat: smooth stripes, lit by the lamp and by the sky's fill.
    const glm::vec3 ballCentre = loop->world->hero->body->position() - glm::vec3(0, 1.5f, 0);
    const glm::ivec2 at = onScreen(ballCentre);
    constexpr int kHalf = 15;
    ASSERT_TRUE(at.x > kHalf && at.x < width - kHalf && at.y > kHalf && at.y < height - kHalf);
    // Mean change of a channel over the square around the ball's centre.
    auto meanChange = [&](const Screenshot& a, const Screenshot& b) {
        double sum = 0.0;
        for (int y = at.y - kHalf; y <= at.y + kHalf; ++y) {
            for (int x = at.x - kHalf; x <= at.x + kHalf; ++x) {
                for (int c = 0; c < 3; ++c) {
                    sum += std::abs(a.pixel(x, y)[c] - b.pixel(x, y)[c]);
                }
            }
        }
        return sum / (3.0 * (2 * kHalf + 1) * (2 * kHalf + 1));
    };
    const Screenshot smooth = frame("filters-default");
    // The ball's own stripes change a little with the filter (most without mip-maps, where
    // they alias); a fill light read from the sharp sky adds blotches on top of that.
    const struct {
        const char* name;
        int key;
        int presses; // then taken back, F5 going round its three states
        double mostChange;
    } toggles[] = {{"mip-map-nearest", GLFW_KEY_F5, 1, 1.0},
                   {"mip-map-off", GLFW_KEY_F5, 2, 3.8},
                   {"nearest-sampling", GLFW_KEY_F4, 1, 2.5}};
    // Measured: 3.1 and 2.1 here; 4.5 and 2.9 when the fill follows the toggles.
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.name);
        for (int i = 0; i < t.presses; ++i) {
            press(t.key);
        }
        loop->statusMessage->secondsLeft = 0.0;
        const Screenshot toggled = frame(t.name);
        EXPECT_LT(meanChange(smooth, toggled), t.mostChange);
        const int back = t.key == GLFW_KEY_F5 ? 3 - t.presses : 1;
        for (int i = 0; i < back; ++i) {
            press(t.key);
        }
    }
}

TEST_F(FrameTest, CullingOffDrawsEveryObjectInTheWorldsOrder) {
    open();
    // A pickup far behind the camera.
    SceneObject* behind = first(Mouse, 2);
    const glm::vec3 back = glm::normalize(cameraPosition() - loop->camera->target);
    behind->modelMatrix[3] = glm::vec4(cameraPosition() + 20.0f * back, 1.0f);

    press(GLFW_KEY_F8);
    ASSERT_FALSE(loop->frustumCulling);
    loop->render();
    EXPECT_EQ(loop->visibleObjects, loop->world->objects);

    press(GLFW_KEY_F8);
    loop->render();
    const auto& visible = loop->visibleObjects;
    EXPECT_EQ(std::find(visible.begin(), visible.end(), behind), visible.end());
    EXPECT_LT(visible.size(), loop->world->objects.size() - 1) << "only one object culled";
    EXPECT_GT(visible.size(), 10u);
    // What is left keeps the World's order.
    auto next = loop->world->objects.begin();
    for (SceneObject* object : visible) {
        next = std::find(next, loop->world->objects.end(), object);
        ASSERT_NE(next, loop->world->objects.end()) << "out of order or not in the World";
    }
}

TEST_F(FrameTest, TheEndNoticeWinsOverGameOverWhenBothHold) {
    const TextProbe won = notice(kWidth, kHeight, "YOU WON!", 0.45f);
    const TextProbe lost = notice(kWidth, kHeight, "GAME OVER", 0.45f);
    const TextProbe prompt = notice(kWidth, kHeight, "Press 'S' to start the game...", 0.6f);
    open();
    struct Case {
        const char* name;
        bool lastMouse;
        const TextProbe* shown;
        const TextProbe* hidden;
    };
    const Case cases[] = {
        {"time-out", false, &lost, &won},
        {"time-out-with-last-mouse", true, &won, &lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press(GLFW_KEY_S);
        GameState* state = loop->gameState;
        state->timeLeft = 0.005;
        if (c.lastMouse) {
            state->miceLeft = 1;
            SceneObject* body = loop->world->hero->body;
            body->modelMatrix[3] = first(Mouse)->modelMatrix[3];
        }
        loop->step(0.01f);
        loop->update(0.01f);
        ASSERT_FALSE(loop->started);
        const Screenshot shot = frame(c.name);
        EXPECT_TRUE(c.shown->shownIn(shot));
        EXPECT_FALSE(c.hidden->shownIn(shot));
        EXPECT_TRUE(prompt.shownIn(shot)) << "no start prompt after the game";
        // The end is drawn from the rules' state, not a timed notice that would outlast it.
        EXPECT_LE(loop->statusMessage->secondsLeft, 0.0);
    }
}

TEST_F(FrameTest, AFrameLeavesTheStateTheNextOneExpects) {
    open();
    struct Case {
        const char* name;
        int key; // toggle pressed before the frame, 0 for none
    };
    const Case cases[] = {{"defaults", 0},
                          {"wire frame", GLFW_KEY_F3},
                          {"wire frame without transparency", GLFW_KEY_F9},
                          {"without transparency", GLFW_KEY_F3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.key != 0) {
            press(c.key);
        }
        loop->render();
        GLint value = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &value);
        EXPECT_EQ(value, 0);
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(glm::ivec4(viewport[0], viewport[1], viewport[2], viewport[3]),
                  glm::ivec4(0, 0, width, height));
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        glGetIntegerv(GL_BLEND_SRC_RGB, &value);
        EXPECT_EQ(value, GL_ONE);
        glGetIntegerv(GL_BLEND_DST_RGB, &value);
        EXPECT_EQ(value, GL_ONE);
        GLint polygonMode[2] = {};
        glGetIntegerv(GL_POLYGON_MODE, polygonMode);
        EXPECT_EQ(polygonMode[0], GL_FILL);
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
        glGetIntegerv(GL_CULL_FACE_MODE, &value);
        EXPECT_EQ(value, GL_BACK);
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        glGetIntegerv(GL_DEPTH_FUNC, &value);
        EXPECT_EQ(value, GL_LESS);
        GLfloat clear[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        EXPECT_EQ(glm::vec4(clear[0], clear[1], clear[2], clear[3]),
                  glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        GLboolean mask[4] = {};
        glGetBooleanv(GL_COLOR_WRITEMASK, mask);
        EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}
