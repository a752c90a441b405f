/*
 * Renders known colours into offscreen framebuffers, draws those buffers to the window and reads
 * single pixels back to check orientation, colour and blending. Each test makes its GL context
 * first, since the shader program and the buffers need one. Drawing then goes in a fixed order:
 * bind a buffer and fill it, bind framebuffer 0, clear it, call draw() and read the result.
 */
#include "passes/FrameBufferQuad.h"

#include "DataFixture.h"
#include "GlTestContext.h"
#include "platform/GlHeaders.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using orvel::scene::FrameBufferQuad;

namespace {

constexpr int kQuadWidth = 320;
constexpr int kQuadHeight = 240;

// Reads one pixel of the window (x from the left, y from the bottom).
std::vector<unsigned char> windowPixel(int x, int y) {
    // Reads from whichever framebuffer is bound, so callers must bind framebuffer 0 before the
    // draw they want to check.
    std::vector<unsigned char> rgba(4);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// Clears a rectangle of the bound framebuffer to a colour.
void fillRect(int x, int y, int w, int h, float r, float g, float b) {
    // glClear ignores the viewport; only the scissor box confines it to the rectangle. The clear
    // colour stays changed afterwards, so tests set their own before clearing the window.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

TEST(FrameBufferQuadTest, ShowsWhatWasRenderedIntoItTheRightWayUp) {
    GlTestContext context(kQuadWidth, kQuadHeight);
    const std::unique_ptr<Shader> screen = loadDataProgram("FrameBufferScreen");
    FrameBufferQuad buffer(screen.get(), kQuadWidth, kQuadHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.framebuffer);
    {
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER),
                  static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        fillRect(0, 0, kQuadWidth, kQuadHeight, 0.2f, 0.4f, 0.6f);
        // Rows count from the bottom, so y from 120 to 239 is the upper half. Colouring a single
        // quarter makes a vertical or horizontal flip show up.
        fillRect(0, kQuadHeight / 2, kQuadWidth / 2, kQuadHeight / 2, 1.0f, 0.0f,
                 0.0f); // top-left red
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kQuadWidth, kQuadHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    buffer.draw();

    const std::vector<unsigned char> topLeft = windowPixel(kQuadWidth / 4, kQuadHeight * 3 / 4);
    EXPECT_EQ(topLeft, (std::vector<unsigned char>{255, 0, 0, 255}));
    // Pixel (240, 60) lies outside the red quarter: 0.2, 0.4 and 0.6 times 255 give 51, 102 and
    // 153.
    const std::vector<unsigned char> bottomRight = windowPixel(kQuadWidth * 3 / 4, kQuadHeight / 4);
    EXPECT_NEAR(bottomRight[0], 51, 1);
    EXPECT_NEAR(bottomRight[1], 102, 1);
    EXPECT_NEAR(bottomRight[2], 153, 1);

    // The state the frame relies on afterwards.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE0);
    // Starts at -1 so that a query that writes nothing cannot pass for the expected 0.
    GLint vertexArray = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    EXPECT_EQ(vertexArray, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(FrameBufferQuadTest, TwoBuffersAddUpWithAdditiveBlending) {
    GlTestContext context(kQuadWidth, kQuadHeight);
    const std::unique_ptr<Shader> screen = loadDataProgram("FrameBufferScreen");
    FrameBufferQuad first(screen.get(), kQuadWidth, kQuadHeight);
    FrameBufferQuad second(screen.get(), kQuadWidth, kQuadHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, first.framebuffer);
    fillRect(0, 0, kQuadWidth, kQuadHeight, 0.4f, 0.2f, 0.8f);
    glBindFramebuffer(GL_FRAMEBUFFER, second.framebuffer);
    fillRect(0, 0, kQuadWidth, kQuadHeight, 0.2f, 0.2f, 0.8f);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    first.draw();
    second.draw();
    const std::vector<unsigned char> sum = windowPixel(kQuadWidth / 2, kQuadHeight / 2);
    // Red is 0.4 + 0.2 = 0.6, or 153; each buffer rounds to 8 bits on its own, hence the tolerance
    // of 2. Blue reaches 1.6 and is clamped.
    EXPECT_NEAR(sum[0], 153, 2);
    EXPECT_NEAR(sum[1], 102, 2);
    EXPECT_EQ(sum[2], 255); // saturates at white
}
