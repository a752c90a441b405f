#pragma once

#include "game/GamePhase.h"
#include "game/RunResults.h"
#include "passes/FrameRenderer.h"
#include "render/GlTypes.h"
#include "render/TargetLimit.h"
#include "view/FullScreenToggle.h"
#include "view/OverlayLayers.h"
#include "view/PromptLines.h"
#include "view/SettingsMenu.h"
#include "world/HarmfulMarking.h"
#include "world/HeroControl.h"
#include "world/PoseBlend.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

struct GLFWwindow;
class ReplayFile;
class GameState;
class HelpOverlay;
class Settings;
class Shader;
class ShaderManager;
class SoundHandler;
class StatusMessage;
class World;
namespace orvel {
namespace scene {
class Camera;
class FrameRenderer;
class Model;
class SceneObject;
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
    static constexpr int kTickRate = 60; // simulation steps a second, as the frame steps run them

    // Builds the shaders, sky, world, camera, render targets, text and game state, the path
    // laid with this run's seed (`GamePath::layoutSeed`).
    LoopHelper(GLFWwindow* window, SoundHandler* soundHandler);
    // The same with the path laid with `seed`, and the render targets no larger than the
    // driver can hold.
    LoopHelper(GLFWwindow* window, SoundHandler* soundHandler, unsigned int seed);
    // The same with the render targets held within `limit` as well (the largest frame the
    // display and the driver can hold, as start-up found them).
    LoopHelper(GLFWwindow* window, SoundHandler* soundHandler, unsigned int seed,
               const orvel::scene::TargetLimit& limit);
    virtual ~LoopHelper();

    LoopHelper(const LoopHelper&) = delete;
    LoopHelper& operator=(const LoopHelper&) = delete;

    // One simulation step (a tick) of `seconds` while a game is playing: the pickups drawn
    // last frame spin, the rules run and the status message counts down.
    void step(float seconds);
    // The same for a tick played from `input`: a tick that played the game also moves the
    // ghost and is kept in the recording of the game, for the best run.
    void step(float seconds, const InputRecord& input);
    // Starts a new game unless one is started: the world, the rules and the cat's control back
    // to their start, the camera on the cat, the ghost at the start of its run, the recording
    // of the game begun. False when a game was started already.
    bool beginGame();
    // Back to the start screen with a game just built: the world, the rules and the cat at
    // their start, no notice, the matrices from the camera as it is now.
    void showStartScreen();
    // G: shows or hides the ghost of the best run, saying so (or why there is none).
    void toggleGhost();
    // From now on the ghost runs `run` (somebody's, shared), shown at once, in place of the
    // best run's: a new best time of the player's keeps its run without replacing it.
    void raceAgainst(const ReplayFile& run);
    // The ghost has a run for this layout and no demo is playing.
    bool ghostReady() const;
    // Keeps the hero's pose as the tick about to run starts from, for drawing between ticks.
    void keepPose();
    // Once per frame, after the frame's ticks: while they advance the game, the camera (on
    // the hero as drawn), the frame rate (from `frameTime`, the whole frame's seconds), the
    // frustum planes and the matrices and uniforms follow; then a game the rules have ended
    // is ended.
    void update(float frameTime);
    // Ends a game the rules have ended (see ending()): the camera lets go of the hero, a
    // winner turns round to face it, and a won time is kept when it is the best.
    void endGame();
    // After a tick or a frame: ends a game the rules have ended, and while the game is over the
    // cat takes no input. The one place a game's end is handled.
    void settleEnd();
    // The pause key: hero control off and the game paused, or back on.
    void togglePause();
    // E: the camera lets go of the cat, or follows it again.
    void toggleCameraFollow();
    // F1: the help over the scene, or not.
    void toggleHelp();
    // O while no game runs: the settings screen opens. False when it cannot (no settings, or
    // a game running).
    bool openSettings();
    // A key pressed while the settings screen is open; the settings in force follow a change.
    void pressOnSettings(int key);
    // The pointer over the open settings screen, at (x, y) (fractions of the window from its
    // top-left corner): resting there chooses the line under it, a click or wheel step
    // changes it one step in `direction` (-1 back, +1 on); off the panel, neither does
    // anything.
    void pointOnSettings(float x, float y);
    // Every line of text the next frame draws over its scene, HUD first, in its place.
    std::vector<orvel::scene::PlacedLine> overlayLines() const;
    void clickOnSettings(float x, float y, int direction);
    // The settings screen is open.
    bool settingsOpen() const { return phase.settingsOpen(); }
    // The start screen's demo takes over: the player's camera and layout are kept aside, the
    // demo's layout (`seed`) is laid and the start screen shown with it.
    void beginDemo(unsigned int seed);
    // The demo ends: its music stops, the player's layout and camera come back, and the start
    // screen with them.
    void endDemo();
    bool demoPlaying() const { return phase.demoPlaying(); }
    // From now on nothing is kept of the games played: no best time, no best run, no ghost
    // (a replay is somebody's game played again).
    void keepNoResults();
    // A game is started, not paused and not over: the steps advance it.
    bool playing() const;
    // The rules have ended the game that is still started; the next update ends it.
    bool ending() const;
    // Draws one frame: shadow map, scene with overlays, glow, composite. Follows the window's
    // framebuffer first (resizeTo); draws nothing while it is minimised (iconified, or a
    // framebuffer of no size).
    void render();
    // Sizes the frame for a framebuffer of `width` x `height` at clock time `now` (seconds):
    // the frame's targets (see FrameRenderer::resizeTo), and the projection and the text with
    // them. A zero size (minimised) changes nothing.
    void resizeTo(int width, int height, double now);
    // Full screen on the monitor that holds most of the window, or back to the window's
    // earlier size and place.
    void toggleFullScreen();
    static constexpr double kShadowResizeDelay = orvel::scene::FrameRenderer::kShadowResizeDelay;
    // Follows the player's settings (not owned) from now on and offers the settings screen,
    // which keeps them in `file`.
    void useSettings(Settings* playerSettings, const std::string& file);
    // Follows the settings in force: the HUD's text size, the volumes, the keys the help and
    // the start prompt name. Called again whenever they change.
    void applySettings();
    // The settings in force: the player's, or the defaults.
    const Settings& playerSettings() const;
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
    // The frame's drawing: its targets and their sizes, the shadow map, the passes.
    std::unique_ptr<orvel::scene::FrameRenderer> frame;
    GameState* gameState = nullptr; // owned
    // The best time, the best run and its ghost; nothing kept of a demo or a replay.
    std::unique_ptr<RunResults> results;
    bool showHelp = false;                                  // F1
    bool showFrameTime = true;                              // F2
    bool wireFrame = false;                                 // F3
    int textureSampling = 1;                                // F4: 0 nearest, 1 bilinear
    int mipMapQuality = 2;                                  // F5: 0 off, 1 nearest, 2 linear
    bool frustumCulling = true;                             // F8
    bool transparency = true;                               // F9
    StatusMessage* statusMessage = nullptr;                 // owned
    std::vector<orvel::scene::SceneObject*> visibleObjects; // not owned
    orvel::scene::Text* text = nullptr;                     // owned
    HelpOverlay* helpOverlay = nullptr;                     // owned
    Frustum* frustum = nullptr;                             // owned
    glm::mat4 projection{1.0f};
    glm::mat4 view{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::mat4 lightSpaceMatrix{1.0f};
    int fps = 0;
    bool started = false;    // written by `phase` alone
    bool paused = false;     // written by `phase` alone
    GamePhase phase;         // where the game stands; the one writer of the flags
    HeroControl heroControl; // the player's cat: its jump and tail between ticks
    // How far drawing is from the pose kept by keepPose() to the hero's pose now: 0 draws the
    // kept pose, 1 the present one.
    float blend = 1.0f;
    // The settings screen's driving and the settings in force (the player's, or the defaults).
    SettingsMenu menu;

    // While somebody's run is watched: the lines that stand where the start screen's prompt
    // and best time do, at every stage of the game (empty: the game's own prompt).
    std::vector<std::string> caption;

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
    // What the frame is drawn from now: the objects in sight, the lamp's matrix, the toggles,
    // what the scene adds after its objects and the text over it.
    orvel::scene::FrameRenderer::Input frameInput();

  private:
    bool advanced = false; // a step advanced the game since the last update
    PoseBlend heroPose;    // the hero as drawn between the last two ticks

    // The settings screen shows the window as it is now beside the next start's.
    void showWindowOnSettings();
    // The HUD is drawn unless the settings screen, which stands alone, is open.
    bool hudShown() const { return !phase.settingsOpen(); }
    // The height of a line of text, as a share of the window's.
    float glyphHeight() const;
    // The world, the rules and the cat's control as a game starts them.
    void backToStart();
    // Puts the hero into its pose as drawn (blended between the last two ticks) and back.
    void showBlendedHero();
    void restoreHero();
    FullScreenToggle fullScreen; // and the window's place before it
    // The marking a harmful mouse carries when the player asks for it; loaded then.
    HarmfulMarking marking;
    std::unique_ptr<OverlayLayers> overlays; // the text over the scene and the HUD

    // The text over the scene: the end notices re-armed, the HUD, the overlays.
    void drawOverlayText();
    void setupProjection();
    void refreshMatrices();
    void uploadUniforms();
    // What this frame shows over the scene and the HUD.
    OverlayLayers::Layers overlayLayers() const;
    // Gathers overlayLayers() from the members above.
    friend class ScreenLines;
};

} // namespace loop
} // namespace orvel
