/*
 * Checks how the shadow map's size follows from the window's and that the framebuffer built with
 * it is usable. The first test needs no GL, since the size comes from a static function. The other
 * two open a context, build a buffer and compare its fields with what GL itself reports.
 */
#include "passes/ShadowMapBuffer.h"

#include "GlTestContext.h"
#include "platform/GlHeaders.h"

#include <algorithm>
#include <gtest/gtest.h>

using orvel::scene::ShadowMapBuffer;

namespace {

struct SizeCase {
    int screenWidth, screenHeight, maxWidth, maxHeight;
    int expectedWidth, expectedHeight;
};

// The parameter picks the property of level 0, so this reads the height too. It leaves no 2D
// texture bound on the active unit.
GLint textureWidth(GLuint texture, GLenum parameter) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, parameter, &value);
    glBindTexture(GL_TEXTURE_2D, 0);
    return value;
}

} // namespace

TEST(ShadowMapBufferTest, SevenTimesTheWindowClampedToTheLimitsKeepingTheAspect) {
    // Third row by hand: 7 x 2560 is 17920, and scaling 17920 x 10080 by 16384 / 17920 gives 16384
    // x 9216. In the last row the height's ratio, 4096 / 5376, also sets the width: 7168 becomes
    // 5461.33, kept as 5461.
    const SizeCase cases[] = {
        {1024, 768, 16384, 16384, 7168, 5376},   // the default window, unchanged
        {2340, 100, 16384, 16384, 16380, 700},   // just below the limit, unchanged
        {2560, 1440, 16384, 16384, 16384, 9216}, // a wide full screen: 17920 wide
        {1440, 2560, 16384, 16384, 9216, 16384}, // the same, portrait
        {800, 600, 4096, 4096, 4096, 3072},
        {1024, 768, 8192, 4096, 5461, 4096}, // height is the tighter limit
    };
    for (const SizeCase& c : cases) {
        const glm::ivec2 size =
            ShadowMapBuffer::shadowSizeFor(c.screenWidth, c.screenHeight, c.maxWidth, c.maxHeight);
        EXPECT_EQ(size, glm::ivec2(c.expectedWidth, c.expectedHeight))
            << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST(ShadowMapBufferTest, DefaultWindowGetsAComplete7168By5376DepthMap) {
    // Declared before the buffer, so it is also destroyed after it.
    GlTestContext context;
    ShadowMapBuffer buffer(nullptr, 1024, 768);
    EXPECT_EQ(buffer.shadowWidth, 7168);
    EXPECT_EQ(buffer.shadowHeight, 5376);
    EXPECT_EQ(textureWidth(buffer.depthMap, GL_TEXTURE_WIDTH), 7168);
    EXPECT_EQ(textureWidth(buffer.depthMap, GL_TEXTURE_HEIGHT), 5376);

    buffer.bindForShadowPass();
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER),
              static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 7168);
    EXPECT_EQ(viewport[3], 5376);
    // GL starts with GL_BACK, so GL_FRONT shows that the mode was switched.
    GLint cullFace = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &cullFace);
    EXPECT_EQ(cullFace, GL_FRONT);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), buffer.framebuffer);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(ShadowMapBufferTest, WindowAboveTheDriverLimitStillGetsACompleteMap) {
    GlTestContext context;
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    GLint maxViewport[2] = {};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    const int limit = std::min(maxTexture, maxViewport[0]);
    // Very wide and low, so the map stays small in memory: 7 x width is past the limit.
    const int screenWidth = limit / 7 + 300;
    const int screenHeight = 100;
    ShadowMapBuffer buffer(nullptr, screenWidth,
                           screenHeight); // would end the program if incomplete
    EXPECT_EQ(buffer.shadowWidth, limit);
    // Whole texels shift the ratio a little. With a limit of 16384 the window is 2640 x 100, and
    // 18480 x 700 shrinks to about 16384 x 620: 26.43 against 26.4.
    EXPECT_NEAR(static_cast<double>(buffer.shadowWidth) / buffer.shadowHeight,
                static_cast<double>(screenWidth) / screenHeight, 0.05);
    EXPECT_EQ(textureWidth(buffer.depthMap, GL_TEXTURE_WIDTH), limit);
    EXPECT_EQ(buffer.screenWidth, screenWidth); // the window size is kept for the viewport
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.framebuffer);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER),
              static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
