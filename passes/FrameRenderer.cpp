#include "passes/FrameRenderer.h"

#include "passes/FrameBufferQuad.h"
#include "passes/ShadowCache.h"
#include "passes/ShadowMapBuffer.h"
#include "passes/SkyBox.h"
#include "platform/GlHeaders.h"
#include "platform/Report.h"
#include "render/Model.h"
#include "render/SceneObject.h"
#include "render/Shader.h"
#include "render/ShaderManager.h"
#include "render/TextureUnits.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace orvel {
namespace scene {

namespace {

// The lamp's orthographic view box, in world units; it covers the whole pool area.
constexpr float kLightBoxHalfSize = 80.0f;
constexpr float kLightNear = -5.0f;
constexpr float kLightFar = 80.0f;
// The shadow pass for casters with cut-outs; the others keep the depth-only
// SimpleDepthShader, which a software renderer runs far faster.
const char* const kCutOutDepthProgram = "CutOutDepthShader";

// Tells an object's program whether only its depth counts. In the glow passes the colour of
// a non-glowing object is masked off, yet a software renderer still shades every fragment;
// with this set the program skips the shading (its cut-out test still decides the depth).
void setDepthOnly(SceneObject* object, bool depthOnly) {
    auto* model = dynamic_cast<Model*>(object);
    if (model == nullptr) {
        return;
    }
    glUseProgram(model->shader->program);
    glUniform1i(model->shader->uniform("depthOnly"), depthOnly ? 1 : 0);
}

} // namespace

FrameRenderer::FrameRenderer(ShaderManager* shaders, SkyBox* sky, int width, int height,
                             const TargetLimit& limit)
    : framebufferWidth(width), framebufferHeight(height), targetLimit(limit), shaders(shaders),
      sky(sky) {
    shaders->addShader(kCutOutDepthProgram, "SimpleDepthShader", "CutOutDepthShader");
    const glm::ivec2 drawn = targetLimit.fit(framebufferWidth, framebufferHeight);
    drawnWidth = drawn.x;
    drawnHeight = drawn.y;
    if (drawn != glm::ivec2(framebufferWidth, framebufferHeight)) {
        reportLimit();
    }
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glGenSamplers(1, &skyFillSampler);
    // The fill reads a whole mip level (an integer level of detail): one level filtered
    // bilinearly gives exactly what blending it with the next at weight zero gives, in half
    // the reads.
    glSamplerParameteri(skyFillSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(skyFillSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(skyFillSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(skyFillSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(skyFillSampler, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    createScreenTargets();
    shadowMap = std::make_unique<ShadowMapBuffer>(shaders->getShader("DepthBufferDebug"),
                                                  drawnWidth, drawnHeight);
    shadowCache = std::make_unique<ShadowCache>();
}

FrameRenderer::~FrameRenderer() {
    glDeleteSamplers(1, &skyFillSampler);
    deleteScreenTargets();
    shadowCache.reset();
    shadowMap.reset();
}

void FrameRenderer::draw(const Input& input) {
    renderShadowPass(input);
    renderScenePass(input);
    shareSceneDepthWithGlow(input);
    drawOverlays(input);
    finishOverlays(input);
    renderGlow(input);
    renderComposite();
}

GLint FrameRenderer::minFilterFor(int textureSampling, int mipMapQuality) {
    static const GLint kFilters[3][2] = {
        {GL_NEAREST, GL_LINEAR},
        {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST},
        {GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR},
    };
    return kFilters[mipMapQuality][textureSampling];
}

GLint FrameRenderer::magFilterFor(int textureSampling) {
    return textureSampling == 1 ? GL_LINEAR : GL_NEAREST;
}

glm::mat4 FrameRenderer::lightSpaceFor(const glm::vec3& lampPosition) {
    const glm::mat4 lightProjection =
        glm::ortho(-kLightBoxHalfSize, kLightBoxHalfSize, -kLightBoxHalfSize, kLightBoxHalfSize,
                   kLightNear, kLightFar);
    const glm::mat4 lightView =
        glm::lookAt(lampPosition, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    return lightProjection * lightView;
}

void FrameRenderer::createScreenTargets() {
    const int w = drawnWidth;
    const int h = drawnHeight;
    screenBuffer = std::make_unique<FrameBufferQuad>(shaders->getShader("FrameBufferScreen"), w, h);
    sceneBuffer = std::make_unique<FrameBufferQuad>(shaders->getShader("FrameBufferScreen"), w, h);
    horizontalGlowBuffer =
        std::make_unique<FrameBufferQuad>(shaders->getShader("HorizontalGlowBufferScreen"), w, h);
    verticalGlowBuffer =
        std::make_unique<FrameBufferQuad>(shaders->getShader("VerticalGlowBufferScreen"), w, h);
}

void FrameRenderer::deleteScreenTargets() {
    screenBuffer.reset();
    sceneBuffer.reset();
    horizontalGlowBuffer.reset();
    verticalGlowBuffer.reset();
}

FrameRenderer::Resized FrameRenderer::resizeTo(int width, int height, double now) {
    Resized resized;
    if (width <= 0 || height <= 0) {
        return resized; // minimised: nothing is drawn, everything waits for the window to return
    }
    if (width != framebufferWidth || height != framebufferHeight) {
        resized.window = true;
        framebufferWidth = width;
        framebufferHeight = height;
        resizedAt = now;
        const glm::ivec2 drawn = targetLimit.fit(width, height);
        if (drawn != glm::ivec2(drawnWidth, drawnHeight)) {
            resized.drawn = true;
            drawnWidth = drawn.x;
            drawnHeight = drawn.y;
            deleteScreenTargets();
            createScreenTargets();
        }
        if (drawn != glm::ivec2(width, height)) {
            reportLimit();
        }
        glViewport(0, 0, width, height);
    }
    const bool shadowBehind =
        shadowMap->screenWidth != drawnWidth || shadowMap->screenHeight != drawnHeight;
    if (shadowBehind && now - resizedAt >= kShadowResizeDelay) {
        Shader* debugView = shadowMap->shader;
        shadowMap.reset(); // the old map's memory goes before the new one is taken
        shadowMap = std::make_unique<ShadowMapBuffer>(debugView, drawnWidth, drawnHeight);
        shadowCache = std::make_unique<ShadowCache>();
    }
    return resized;
}

void FrameRenderer::reportLimit() {
    if (limitReported) {
        return;
    }
    limitReported = true;
    platform::report("Window of " + std::to_string(framebufferWidth) + " x " +
                         std::to_string(framebufferHeight) +
                         " pixels is larger than the display and driver can hold: drawn at " +
                         std::to_string(drawnWidth) + " x " + std::to_string(drawnHeight) +
                         " and scaled up",
                     platform::Stream::Error);
}

void FrameRenderer::renderShadowPass(const Input& input) {
    Shader* depthProgram = shaders->getShader("SimpleDepthShader");
    Shader* cutOutDepthProgram = shaders->getShader(kCutOutDepthProgram);
    const GLint minFilter =
        minFilterFor(input.toggles.textureSampling, input.toggles.mipMapQuality);
    const GLint magFilter = magFilterFor(input.toggles.textureSampling);
    // The casters that never move stay in the map from frame to frame: only what moved, came
    // or left is drawn.
    shadowCache->draw(*shadowMap, *input.objects,
                      {input.lightSpaceMatrix, minFilter, magFilter, input.toggles.wireFrame},
                      [&](SceneObject* object) {
                          auto* model = dynamic_cast<Model*>(object);
                          if (model != nullptr && model->hasCutOuts()) {
                              // Its cut-outs are read as the scene will read them, from the
                              // first frame.
                              object->setTextureFilter(minFilter, magFilter);
                          }
                          watched(object,
                                  [&] { object->drawDepth(depthProgram, cutOutDepthProgram); });
                      });
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The passes that follow draw into the off-screen targets.
    glViewport(0, 0, drawnWidth, drawnHeight);
    glCullFace(GL_BACK);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FrameRenderer::renderScenePass(const Input& input) {
    const Toggles& toggles = input.toggles;
    glBindFramebuffer(GL_FRAMEBUFFER, sceneBuffer->framebuffer);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0 + unit::kShadowMap);
    glBindTexture(GL_TEXTURE_2D, shadowMap->depthMap);
#ifndef __EMSCRIPTEN__
    // Never set in the browser build, whose WebGL has no polygon mode.
    if (toggles.wireFrame) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    }
#endif
    if (toggles.transparency) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        sky->draw();
    } else {
        glDisable(GL_BLEND);
        glBlendFunc(GL_ZERO, GL_ONE);
    }

    const GLint minFilter = minFilterFor(toggles.textureSampling, toggles.mipMapQuality);
    const GLint magFilter = magFilterFor(toggles.textureSampling);
    glBindTexture(GL_TEXTURE_CUBE_MAP, sky->cubeMap);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, magFilter);
    glActiveTexture(GL_TEXTURE0 + unit::kSky);
    glBindTexture(GL_TEXTURE_CUBE_MAP, sky->cubeMap);
    // The fill light reads a blurred mip level whatever the filter toggles say: they change
    // how sharp the textures and mirrors are, not how the sky lights the scene.
    glActiveTexture(GL_TEXTURE0 + unit::kSkyFill);
    glBindTexture(GL_TEXTURE_CUBE_MAP, sky->cubeMap);
    glBindSampler(unit::kSkyFill, skyFillSampler);

    for (SceneObject* object : *input.objects) {
        object->setTextureFilter(minFilter, magFilter);
        watched(object, [object] { object->draw(); });
    }
    if (input.afterObjects) {
        input.afterObjects(minFilter, magFilter);
    }
}

void FrameRenderer::drawOverlays(const Input& input) {
    if (!input.overlays) {
        return;
    }
#ifndef __EMSCRIPTEN__
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
#endif
    input.overlays();
#ifndef __EMSCRIPTEN__
    if (input.toggles.wireFrame) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE); // the sky drawn last is a part of the scene
    }
#endif
}

void FrameRenderer::finishOverlays(const Input& input) {
    if (!input.toggles.transparency) {
        sky->draw();
    }
#ifndef __EMSCRIPTEN__
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
#endif
}

void FrameRenderer::shareSceneDepthWithGlow(const Input& input) {
    if (input.toggles.wireFrame) {
        return; // the scene's depth holds only lines: the glow finds its occluders itself
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneBuffer->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, horizontalGlowBuffer->framebuffer);
    glBlitFramebuffer(0, 0, sceneBuffer->width, sceneBuffer->height, 0, 0,
                      horizontalGlowBuffer->width, horizontalGlowBuffer->height,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneBuffer->framebuffer);
}

void FrameRenderer::renderGlow(const Input& input) {
    if (input.toggles.wireFrame) {
        drawGlowWithOccluders(input);
        return;
    }
    // The scene's depth is already in the horizontal buffer: what stands in front of a mouse
    // hides its glow there, so only the glowing objects are drawn, where they are the nearest.
    glBindFramebuffer(GL_FRAMEBUFFER, horizontalGlowBuffer->framebuffer);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDepthFunc(GL_LEQUAL);
    for (SceneObject* object : *input.objects) {
        if (object->glow) {
            watched(object, [object] { object->draw(); });
        }
    }
    glDepthFunc(GL_LESS);
    // Both blurs start from the same image.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, horizontalGlowBuffer->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, verticalGlowBuffer->framebuffer);
    glBlitFramebuffer(0, 0, horizontalGlowBuffer->width, horizontalGlowBuffer->height, 0, 0,
                      verticalGlowBuffer->width, verticalGlowBuffer->height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void FrameRenderer::drawGlowWithOccluders(const Input& input) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    for (FrameBufferQuad* buffer : {horizontalGlowBuffer.get(), verticalGlowBuffer.get()}) {
        glBindFramebuffer(GL_FRAMEBUFFER, buffer->framebuffer);
        {
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            // Everything writes depth so that what stands in front of a mouse hides its glow;
            // only glowing objects write colour.
            for (SceneObject* object : *input.objects) {
                const GLboolean write = object->glow ? GL_TRUE : GL_FALSE;
                glColorMask(write, write, write, write);
                if (!object->glow) {
                    setDepthOnly(object, true);
                }
                object->draw();
                if (!object->glow) {
                    setDepthOnly(object, false);
                }
            }
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void FrameRenderer::renderComposite() {
    glBindFramebuffer(GL_FRAMEBUFFER, screenBuffer->framebuffer);
    {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The scene plus both glow images, saturating at white.
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        sceneBuffer->draw();
        horizontalGlowBuffer->draw();
        verticalGlowBuffer->draw();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Over the whole window, scaled up where the window is larger than the targets can be.
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    screenBuffer->draw();
}

} // namespace scene
} // namespace orvel
