#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>
#include <string>
#include <vector>

struct GLFWwindow;
class BestTime;
class GameState;
class HelpOverlay;
class Shader;
class ShaderManager;
class SoundHandler;
class StatusMessage;
class World;
namespace orvel {
namespace scene {
class Camera;
class FrameBufferQuad;
class SceneObject;
class ShadowMapBuffer;
class SkyBox;
class Text;
} // namespace scene
namespace loop {
class Frustum;

// Owns everything that exists for the whole run of the game; advances it in simulation steps
// and draws it once per frame. The key commands flip its render toggles directly.
class LoopHelper {
  public:
    static constexpr float kFieldOfView = 70.0f; // degrees, vertical
    static constexpr float kNearPlane = 0.1f;
    static constexpr float kFarPlane = 250.0f;

    // Builds the shaders, sky, world, camera, render targets, text and game state.
    LoopHelper(GLFWwindow* window, SoundHandler* soundHandler);
    virtual ~LoopHelper();

    LoopHelper(const LoopHelper&) = delete;
    LoopHelper& operator=(const LoopHelper&) = delete;

    // One simulation step of `seconds` while a game is playing: the pickups drawn last frame
    // spin, the rules run and the status message counts down.
    void step(float seconds);
    // Once per frame, after the frame's steps: when they advanced the game, the camera, the
    // frame rate (from `frameTime`, the whole frame's seconds), the frustum planes and the
    // matrices and uniforms follow; then a game the rules have ended is ended.
    void update(float frameTime);
    // A game is started, not paused and not over: the steps advance it.
    bool playing() const;
    // The rules have ended the game that is still started; the next update ends it.
    bool ending() const;
    // Draws one frame: shadow map, scene with overlays, glow, composite.
    void render();
    // The minification filter chosen by the sampling and mip-map toggles.
    GLint textureMinFilter() const;
    // Draws the frames-per-second line in the top-right corner.
    void drawFrameTime();

    // The minification filter for a sampling mode (0 nearest, 1 bilinear) and a mip-map
    // mode (0 off, 1 nearest level, 2 linear between levels).
    static GLint minFilterFor(int textureSampling, int mipMapQuality);

    GLFWwindow* window;                     // not owned
    ShaderManager* shaderManager = nullptr; // owned
    World* world = nullptr;                 // owned
    orvel::scene::Camera* camera = nullptr; // owned
    orvel::scene::SkyBox* skyBox = nullptr; // owned
    orvel::scene::FrameBufferQuad* screenBuffer =
        nullptr;                                        // owned: the composite, drawn to the window
    orvel::scene::ShadowMapBuffer* shadowMap = nullptr; // owned
    orvel::scene::FrameBufferQuad* horizontalGlowBuffer = nullptr; // owned
    orvel::scene::FrameBufferQuad* verticalGlowBuffer = nullptr;   // owned
    orvel::scene::FrameBufferQuad* sceneBuffer = nullptr; // owned: the scene pass and its overlays
    GameState* gameState = nullptr;                       // owned
    BestTime* bestTime = nullptr;                         // owned; the best won time left
    bool showHelp = false;                                // F1
    bool showFrameTime = true;                            // F2
    bool wireFrame = false;                               // F3
    int textureSampling = 1;                              // F4: 0 nearest, 1 bilinear
    int mipMapQuality = 2;                                // F5: 0 off, 1 nearest, 2 linear
    bool frustumCulling = true;                           // F8
    bool transparency = true;                             // F9
    StatusMessage* statusMessage = nullptr;               // owned
    std::vector<orvel::scene::SceneObject*> visibleObjects; // not owned
    orvel::scene::Text* text = nullptr;                     // owned
    HelpOverlay* helpOverlay = nullptr;                     // owned
    Frustum* frustum = nullptr;                             // owned
    glm::mat4 projection{1.0f};
    glm::mat4 view{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::mat4 lightSpaceMatrix{1.0f};
    int fps = 0;
    int framebufferWidth = 0; // pixels
    int framebufferHeight = 0;
    bool started = false;
    bool paused = false;

    // The frame, step by step, in the order render() runs them (public so that each pass
    // can be timed on its own).
    void collectVisibleObjects();
    void renderShadowPass();
    void renderScenePass();
    // Copies the scene's depth into the glow pass, so that the glow is hidden by what hides
    // a mouse in the scene (skipped in wire frame, whose depth holds only lines).
    void shareSceneDepthWithGlow();
    void renderOverlays();
    void renderGlow();
    void renderComposite();

  private:
    GLuint skyFillSampler = 0; // mip-mapped sampling of the sky for the fill light
    // owned: the shadow pass for casters with cut-outs; the others keep the depth-only
    // SimpleDepthShader, which a software renderer runs far faster
    Shader* cutOutDepthProgram = nullptr;
    bool advanced = false; // a step advanced the game since the last update

    // The glow in wire frame: every object is drawn again for its depth, glowing ones in
    // colour too.
    void drawGlowWithOccluders();
    void setupProjection();
    void refreshMatrices();
    void uploadUniforms();
    // Draws a notice at scale 1.5, centred by its length, at height `y`.
    void drawNotice(const std::string& notice, float y);
};

} // namespace loop
} // namespace orvel
