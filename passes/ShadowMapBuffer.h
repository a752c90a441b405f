#pragma once

#include "render/GlTypes.h"
#include "render/Shader.h"

#include <glm/glm.hpp>

namespace orvel {
namespace scene {

// Depth-only render target seen from the lamp. The scene programs find its depth texture on
// texture unit 3 ("shadowMap", a depth-comparing sampler) together with "lightSpaceMatrix".
class ShadowMapBuffer {
  public:
    // The shadow map has this many texels per window pixel along each axis.
    static constexpr float kShadowScale = 7.0f;
    // The depth texture's internal format: a copy between depth buffers needs it on both sides.
    static const GLenum kDepthFormat;

    // Builds the depth texture and framebuffer for a window of the given framebuffer size.
    // An incomplete framebuffer ends the program.
    ShadowMapBuffer(Shader* shader, int screenWidth, int screenHeight);
    virtual ~ShadowMapBuffer();

    ShadowMapBuffer(const ShadowMapBuffer&) = delete;
    ShadowMapBuffer& operator=(const ShadowMapBuffer&) = delete;

    // Shadow-map size for a window, kShadowScale per axis, shrunk (aspect kept) so that neither
    // side exceeds the given limits. Unchanged when it already fits.
    static glm::ivec2 shadowSizeFor(int screenWidth, int screenHeight, int maxWidth, int maxHeight);

    // Prepares the depth pass: front faces culled, viewport on the map, its framebuffer bound
    // and its depth cleared.
    void bindForShadowPass();
    // The same, keeping the depth the map holds: what is drawn now goes over it.
    void bindKeepingDepth();

    // Not owned; "DepthBufferDebug", kept for showing the map while debugging (through a
    // sampler object without depth comparison, as the texture compares).
    Shader* shader;
    int screenWidth;
    int screenHeight;
    int shadowWidth;
    int shadowHeight;
    GLuint framebuffer = 0;
    GLuint depthMap = 0;

  private:
    // The largest map the driver can both store and render to, per axis.
    static glm::ivec2 driverLimits();
};

} // namespace scene
} // namespace orvel
