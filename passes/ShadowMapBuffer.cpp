#include "passes/ShadowMapBuffer.h"

#include "platform/GlHeaders.h"
#include "platform/Report.h"
#include "render/TargetLimit.h"

#include <algorithm>

namespace orvel {
namespace scene {

// Sixteen bits of depth: the lamp's range is short, and the bias (half a texel and more) is
// several depth steps wide at this precision, so shadows look as with 32 bits at half the
// memory (77 MB instead of 154 MB at the default window) and half the traffic.
const GLenum ShadowMapBuffer::kDepthFormat = GL_DEPTH_COMPONENT16;

ShadowMapBuffer::ShadowMapBuffer(Shader* shader, int screenWidth, int screenHeight)
    : shader(shader), screenWidth(screenWidth), screenHeight(screenHeight) {
    // WARNING: seven times a large window exceeds what drivers accept (a 2560-wide screen
    // needs 17920 texels); the map is clamped to the driver's limits instead of failing.
    const glm::ivec2 limits = driverLimits();
    const glm::ivec2 size = shadowSizeFor(screenWidth, screenHeight, limits.x, limits.y);
    shadowWidth = size.x;
    shadowHeight = size.y;

    glGenFramebuffers(1, &framebuffer);
    glGenTextures(1, &depthMap);
    glBindTexture(GL_TEXTURE_2D, depthMap);
    // No texels are sent: the type only has to be one OpenGL ES accepts for the format too.
    glTexImage2D(GL_TEXTURE_2D, 0, kDepthFormat, shadowWidth, shadowHeight, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // The scene programs read it as a sampler2DShadow: each lookup compares a depth with the
    // map (lit where the depth is not behind it) and, filtered linearly, averages the
    // comparisons of the texels around the point looked up.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
#ifdef __EMSCRIPTEN__
    // WebGL has no border colour: the scene programs find points outside the light's square
    // lit themselves (Lighting.glsl), and lookups at its rim read the rim.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#else
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // Outside the light's square everything reads as farthest depth, i.e. lit.
    const GLfloat borderColor[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, borderColor);
#endif

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    {
        // No colour attachment: depth only.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthMap, 0);
        const GLenum noColour = GL_NONE;
        glDrawBuffers(1, &noColour);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            platform::fatalError("ERROR::Shadowmap:: Shadowmap is not complete!");
        }
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMapBuffer::~ShadowMapBuffer() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &depthMap);
}

glm::ivec2 ShadowMapBuffer::shadowSizeFor(int screenWidth, int screenHeight, int maxWidth,
                                          int maxHeight) {
    const int width = static_cast<int>(screenWidth * kShadowScale);
    const int height = static_cast<int>(screenHeight * kShadowScale);
    return TargetLimit(maxWidth, maxHeight).fit(width, height);
}

void ShadowMapBuffer::bindForShadowPass() {
    bindKeepingDepth();
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMapBuffer::bindKeepingDepth() {
    glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
    // Only back faces (seen from the lamp) go into the map, which keeps lit front faces from
    // shadowing themselves.
    glCullFace(GL_FRONT);
    glViewport(0, 0, shadowWidth, shadowHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

glm::ivec2 ShadowMapBuffer::driverLimits() {
    // The map is a texture and is rendered through a viewport of its own size: both limits
    // apply (a larger viewport would be silently clamped and leave part of the map unrendered).
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    GLint maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    return glm::ivec2(std::min(maxTextureSize, maxViewport[0]),
                      std::min(maxTextureSize, maxViewport[1]));
}

} // namespace scene
} // namespace orvel
