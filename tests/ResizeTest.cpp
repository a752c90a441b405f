// The frame follows the window: render targets, projection and text at a new size, the
// shadow map once the size has held, nothing while minimised or iconified, full screen and back;
// beyond the largest target the frame is drawn at that size and scaled up to the window.

#include "GameFixture.h"
#include "GlTestContext.h"
#include "ReportLines.h"
#include "Screenshot.h"
#include "TextProbe.h"
#include "WindowEvents.h"
#include "game/LoopHelper.h"
#include "passes/FrameBufferQuad.h"
#include "passes/ShadowMapBuffer.h"
#include "passes/Text.h"
#include "platform/GlHeaders.h"
#include "render/Shader.h"

#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using orvel::scene::FrameBufferQuad;
using orvel::scene::TargetLimit;
using orvel::scene::Text;

// The size of a 2D texture's or a renderbuffer's image, as the driver holds it.
glm::ivec2 textureSize(GLuint texture) {
    GLint width = 0;
    GLint height = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glBindTexture(GL_TEXTURE_2D, 0);
    return glm::ivec2(width, height);
}

glm::ivec2 renderbufferSize(GLuint renderbuffer) {
    GLint width = 0;
    GLint height = 0;
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return glm::ivec2(width, height);
}

// Marks the window iconified (IconicState) or shown (NormalState) as a window manager does,
// through its WM_STATE property: the virtual display runs none to do it.
void setWindowState(GLFWwindow* window, long state) {
    Display* display = glfwGetX11Display();
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const long data[2] = {state, 0};
    XChangeProperty(display, glfwGetX11Window(window), wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data), 2);
    XSync(display, False);
}

class ResizeTest : public GameFixture {
  protected:
    void expectScreenTargets(int width, int height) {
        for (FrameBufferQuad* target :
             {loop->frame->screenBuffer.get(), loop->frame->sceneBuffer.get(),
              loop->frame->horizontalGlowBuffer.get(), loop->frame->verticalGlowBuffer.get()}) {
            EXPECT_EQ(target->width, width);
            EXPECT_EQ(target->height, height);
        }
        EXPECT_EQ(loop->text->width, width);
        EXPECT_EQ(loop->text->height, height);
        EXPECT_NEAR(loop->projection[1][1] / loop->projection[0][0],
                    static_cast<float>(width) / height, 1e-4);
    }
};

} // namespace

TEST_F(ResizeTest, TargetsFollowAtOnceTheShadowMapOnceTheSizeHolds) {
    build(false);
    const int shadowWidth = loop->frame->shadowMap->shadowWidth;
    loop->resizeTo(640, 480, 10.0);
    expectScreenTargets(640, 480);
    EXPECT_EQ(loop->frame->shadowMap->shadowWidth, shadowWidth)
        << "not while the corner is dragged";
    loop->resizeTo(700, 500, 10.3);
    loop->resizeTo(640, 480, 10.6);
    EXPECT_EQ(loop->frame->shadowMap->shadowWidth, shadowWidth);
    loop->resizeTo(640, 480, 10.6 + orvel::loop::LoopHelper::kShadowResizeDelay);
    EXPECT_EQ(loop->frame->shadowMap->shadowWidth, 7 * 640);
    EXPECT_EQ(loop->frame->shadowMap->shadowHeight, 7 * 480);

    // Minimised: a zero size changes nothing, and the frame is still whole afterwards.
    loop->resizeTo(0, 0, 20.0);
    expectScreenTargets(640, 480);
    loop->render();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ResizeTest, AnIconifiedWindowIsNotDrawnInto) {
    build(true);
    const std::uint8_t marker[3] = {255, 0, 255};
    const auto frameLeavesTheMarker = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(marker[0] / 255.0f, marker[1] / 255.0f, marker[2] / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        loop->render();
        const Screenshot shot = Screenshot::readFramebuffer(kWidth, kHeight);
        const std::uint8_t* p = shot.pixel(kWidth / 2, kHeight / 2);
        return p[0] == marker[0] && p[1] == marker[1] && p[2] == marker[2];
    };
    setWindowState(context->window, IconicState);
    ASSERT_EQ(glfwGetWindowAttrib(context->window, GLFW_ICONIFIED), GLFW_TRUE);
    EXPECT_TRUE(frameLeavesTheMarker()) << "nothing is drawn while iconified";
    setWindowState(context->window, NormalState);
    EXPECT_FALSE(frameLeavesTheMarker()) << "drawn again once shown";
}

TEST_F(ResizeTest, AResizedWindowIsFilledWithTheHudInItsCorner) {
    // Probes are made first: each ends the window system's session it opened for itself.
    const TextProbe time(640, 480, "Time: 01:30", 0.001f, 0.001f, 1.0f);
    build(true);
    glfwSetWindowSize(context->window, 640, 480);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(waitFor([&] {
        glfwGetFramebufferSize(context->window, &width, &height);
        return width == 640 && height == 480;
    }));
    // As in the game's loop: a frame, its swap (where the driver takes the window's new size
    // for its own buffers), the next frame.
    loop->render();
    glfwSwapBuffers(context->window);
    loop->render();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    expectScreenTargets(640, 480);
    const Screenshot shot = Screenshot::readFramebuffer(640, 480);
    EXPECT_TRUE(time.shownIn(shot));
    // The scene reaches every edge: no black band where the old, smaller frame ended.
    for (const auto& corner : {std::make_pair(639, 240), std::make_pair(320, 479)}) {
        const std::uint8_t* p = shot.pixel(corner.first, corner.second);
        EXPECT_GT(p[0] + p[1] + p[2], 30) << corner.first << "," << corner.second;
    }
}

TEST_F(ResizeTest, BeyondTheLargestTargetTheFrameIsDrawnAtItAndScaledUpToTheWindow) {
    targetLimit = TargetLimit(560, 420);
    build(true);
    const ReportLines lines;
    const struct {
        int width, height;  // the window's framebuffer
        int drawnW, drawnH; // the targets'
    } sizes[] = {
        {640, 480, 560, 420}, // the window's shape kept
        {800, 300, 560, 210}, // wider than tall: the width is the tighter side
        {400, 600, 280, 420}, // taller than wide: the height is
        {640, 480, 560, 420},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        ASSERT_TRUE(resizeWindow(context->window, size.width, size.height));
        // A frame, its swap (where the driver takes the window's new size), the next frame;
        // then the size has held long enough for the shadow map to follow.
        loop->render();
        glfwSwapBuffers(context->window);
        loop->render();
        loop->resizeTo(size.width, size.height,
                       glfwGetTime() + 2 * orvel::loop::LoopHelper::kShadowResizeDelay);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const glm::ivec2 drawn(size.drawnW, size.drawnH);
        for (FrameBufferQuad* target :
             {loop->frame->screenBuffer.get(), loop->frame->sceneBuffer.get(),
              loop->frame->horizontalGlowBuffer.get(), loop->frame->verticalGlowBuffer.get()}) {
            EXPECT_EQ(textureSize(target->colorTexture), drawn);
            EXPECT_EQ(renderbufferSize(target->depthRenderbuffer), drawn);
        }
        EXPECT_EQ(textureSize(loop->frame->shadowMap->depthMap), drawn * 7);
        EXPECT_EQ(glm::ivec2(loop->text->width, loop->text->height), drawn);
        // The scene keeps the window's shape, not the targets' rounded one.
        EXPECT_NEAR(loop->projection[1][1] / loop->projection[0][0],
                    static_cast<float>(size.width) / size.height, 1e-4);
    }
    EXPECT_EQ(lines.error(), "Window of 640 x 480 pixels is larger than the display and driver "
                             "can hold: drawn at 560 x 420 and scaled up\n")
        << "named once, the first time";

    // The picture is scaled up over the whole window, the HUD's white lines in its top-left
    // corner (drawn at the targets' size, so their pixels differ from a probe's at the
    // window's). Without their dark outlines, which scaling would blend into their edges.
    loop->text->outlined = false;
    loop->render();
    const Screenshot shot = Screenshot::readFramebuffer(640, 480);
    int white = 0;
    for (int y = 0; y < 480 / 8; ++y) {
        for (int x = 0; x < 640 / 4; ++x) {
            const std::uint8_t* p = shot.pixel(x, y);
            white += p[0] >= 240 && p[1] >= 240 && p[2] >= 240 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 100);
    for (const auto& corner : {std::make_pair(639, 240), std::make_pair(320, 479),
                               std::make_pair(0, 240), std::make_pair(639, 479)}) {
        const std::uint8_t* p = shot.pixel(corner.first, corner.second);
        EXPECT_GT(p[0] + p[1] + p[2], 30) << corner.first << "," << corner.second;
    }
}

TEST_F(ResizeTest, F11GoesFullScreenAndBackToTheWindowsSizeAndPlace) {
    build(true);
    GLFWwindow* window = context->window;
    int x = 0;
    int y = 0;
    glfwGetWindowPos(window, &x, &y);
    loop->toggleFullScreen();
    GLFWmonitor* monitor = glfwGetWindowMonitor(window);
    ASSERT_NE(monitor, nullptr);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    int width = 0;
    int height = 0;
    EXPECT_TRUE(waitFor([&] {
        glfwGetFramebufferSize(window, &width, &height);
        return width == mode->width && height == mode->height;
    })) << width
        << "x" << height;
    loop->render();
    expectScreenTargets(mode->width, mode->height);

    loop->toggleFullScreen();
    EXPECT_EQ(glfwGetWindowMonitor(window), nullptr);
    EXPECT_TRUE(waitFor([&] {
        glfwGetFramebufferSize(window, &width, &height);
        return width == kWidth && height == kHeight;
    })) << width
        << "x" << height;
    loop->render();
    expectScreenTargets(kWidth, kHeight);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(TextFitTest, ThePromptAndTheHudFitFromSmallWindowsToLargeOnes) {
    GlTestContext context;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(LIDORRA_DATA_DIR);
    Shader font("Shader\\Font.vert", "Shader\\Font.frag");
    const std::string prompt = "Press 'S' to start the game...";
    const struct {
        int width;
        int height;
    } windows[] = {{400, 300}, {640, 480}, {800, 600}, {1024, 768}, {1920, 1080}, {3840, 2160}};
    for (const auto& w : windows) {
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        Text text(&font, w.width, w.height);
        ASSERT_EQ(text.glyphs.size(), 128u);
        int ascent = 0;
        int descent = 0;
        for (const auto& entry : text.glyphs) {
            ascent = std::max(ascent, entry.second.bearing.y);
            descent = std::max(descent, entry.second.size.y - entry.second.bearing.y);
        }
        // The start prompt as the game places it: scale 1.5 where it fits, centred.
        text.fontScale = text.scaleToFit(prompt, 1.5f, 0.96f);
        if (w.width >= 640) {
            EXPECT_EQ(text.fontScale, 1.5f);
        }
        float advance = 0.0f;
        for (const char c : prompt) {
            advance += (text.glyphs.at(c).advance >> 6) * text.fontScale;
        }
        const float left = w.width * text.centredX(prompt);
        EXPECT_GE(left, 0.0f);
        EXPECT_LE(left + advance, static_cast<float>(w.width));
        // HUD lines at 0.001, 0.05 and 0.1 of the height, each with its baseline one pixel
        // height below its top: one line's lowest ink stays above the next one's highest.
        const float lines[] = {0.001f, 0.05f, 0.1f};
        for (int i = 0; i + 1 < 3; ++i) {
            const float bottom = lines[i] * w.height + text.pixelHeight + descent;
            const float nextTop = lines[i + 1] * w.height + text.pixelHeight - ascent;
            EXPECT_LT(bottom, nextTop) << "lines " << i << " and " << i + 1;
        }
    }
    std::filesystem::current_path(previous);
}
