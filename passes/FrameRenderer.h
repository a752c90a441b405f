#pragma once

#include "render/GlTypes.h"
#include "render/TargetLimit.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

class ShaderManager;

namespace orvel {
namespace scene {

class FrameBufferQuad;
class SceneObject;
class ShadowCache;
class ShadowMapBuffer;
class SkyBox;

// Draws a frame from what it is given: the shadow map from the lamp, the scene into its
// off-screen target with the overlays over it, the glow of the glowing objects, and the sum
// of them drawn over the whole window. Owns the targets and their sizes, the shadow map and
// what its cache keeps of it, and the sampler the sky's fill light reads with.
class FrameRenderer {
  public:
    // How the frame is drawn, as the F-keys set it.
    struct Toggles {
        bool wireFrame = false;   // everything in the scene's target drawn as lines
        int textureSampling = 1;  // 0 nearest, 1 bilinear
        int mipMapQuality = 2;    // 0 off, 1 nearest level, 2 linear between levels
        bool transparency = true; // blending in the scene, the sky drawn first
    };
    // What one frame is drawn from.
    struct Input {
        const std::vector<SceneObject*>* objects = nullptr; // in sight, in drawing order
        glm::mat4 lightSpaceMatrix{1.0f};                   // world to the shadow map
        Toggles toggles;
        // Drawn into the scene after its objects, with the frame's texture filters (minification,
        // magnification).
        std::function<void(GLint, GLint)> afterObjects;
        // The text over the scene, drawn into the scene's target after it.
        std::function<void()> overlays;
    };
    // What a size change changed.
    struct Resized {
        bool window = false; // the window's framebuffer: the projection follows
        bool drawn = false;  // the targets': the text follows
    };

    static constexpr double kShadowResizeDelay = 0.5; // seconds

    // Draws with the programs of `shaders` and the sky of `sky` (neither owned) into targets for
    // a window of `width` x `height` pixels, drawn within `limit`.
    FrameRenderer(ShaderManager* shaders, SkyBox* sky, int width, int height,
                  const TargetLimit& limit);
    ~FrameRenderer();

    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // The whole frame, each pass below in turn.
    void draw(const Input& input);

    // The frame, step by step, in the order draw() runs them (public so that each pass can
    // be timed on its own).
    void renderShadowPass(const Input& input);
    void renderScenePass(const Input& input);
    // Copies the scene's depth into the glow pass, so that the glow is hidden by what hides
    // a mouse in the scene (skipped in wire frame, whose depth holds only lines).
    void shareSceneDepthWithGlow(const Input& input);
    // The text over the scene (`input.overlays`), always filled: in wire frame its letters
    // would be outlines no one reads. The scene's polygon mode is back afterwards.
    void drawOverlays(const Input& input);
    // After the overlays: the sky when it is drawn last, and polygons filled again.
    void finishOverlays(const Input& input);
    void renderGlow(const Input& input);
    void renderComposite();

    // Sizes the targets for a framebuffer of `width` x `height` at clock time `now` (seconds):
    // the viewport and the screen-sized targets at once; the shadow map, seven times the
    // window, only once the size has held for kShadowResizeDelay, so dragging a corner does
    // not reallocate it every frame. A zero size (minimised) changes nothing. The targets
    // follow the window only up to `targetLimit`: beyond it they are drawn at the limit (the
    // window's shape kept) and the picture is scaled up to the window, which is named once on
    // standard error.
    Resized resizeTo(int width, int height, double now);

    // The minification filter for a sampling mode (0 nearest, 1 bilinear) and a mip-map
    // mode (0 off, 1 nearest level, 2 linear between levels).
    static GLint minFilterFor(int textureSampling, int mipMapQuality);
    // The magnification filter for a sampling mode.
    static GLint magFilterFor(int textureSampling);
    // World to the shadow map's clip space, for a lamp at `lampPosition` that looks at the
    // middle of the pool.
    static glm::mat4 lightSpaceFor(const glm::vec3& lampPosition);

    // When set, called just before and just after each object is drawn in the shadow, scene
    // and glow passes (the frame benchmark charges each object its own time by them).
    std::function<void(const SceneObject&)> beforeObjectDraw;
    std::function<void(const SceneObject&)> afterObjectDraw;

    std::unique_ptr<FrameBufferQuad> screenBuffer; // the composite, drawn to the window
    std::unique_ptr<ShadowMapBuffer> shadowMap;
    std::unique_ptr<FrameBufferQuad> horizontalGlowBuffer;
    std::unique_ptr<FrameBufferQuad> verticalGlowBuffer;
    std::unique_ptr<FrameBufferQuad> sceneBuffer; // the scene pass and its overlays
    int framebufferWidth = 0;                     // pixels: the window's
    int framebufferHeight = 0;
    int drawnWidth = 0; // pixels: the off-screen targets', the window's size within targetLimit
    int drawnHeight = 0;
    TargetLimit targetLimit; // the largest off-screen target

  private:
    // Draws `object` with `draw`, between the two calls above when they are set.
    template <typename Draw> void watched(SceneObject* object, Draw draw) {
        if (beforeObjectDraw) {
            beforeObjectDraw(*object);
        }
        draw();
        if (afterObjectDraw) {
            afterObjectDraw(*object);
        }
    }

    // (Re)builds the render targets that have the drawn size.
    void createScreenTargets();
    void deleteScreenTargets();
    // Names, the first time only, a window larger than the targets can be.
    void reportLimit();
    // The glow in wire frame: every object is drawn again for its depth, glowing ones in
    // colour too.
    void drawGlowWithOccluders(const Input& input);

    ShaderManager* shaders; // not owned
    SkyBox* sky;            // not owned
    // What the shadow map keeps of the casters that never move; one for each map.
    std::unique_ptr<ShadowCache> shadowCache;
    GLuint skyFillSampler = 0;  // mip-mapped sampling of the sky for the fill light
    double resizedAt = 0.0;     // clock time of the last size change
    bool limitReported = false; // a window beyond targetLimit has been named
};

} // namespace scene
} // namespace orvel
