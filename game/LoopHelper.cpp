/*
 * Builds the game's long-lived objects and runs them through three stages: step() advances the
 * rules by one tick, update() brings camera, frustum, matrices and uniforms in line once per
 * frame, and render() draws. phase decides which events count and writes started and paused, while
 * gameState tells whether the rules have finished the game; playing() and ending() combine the
 * two. The hero is drawn between two ticks, so keepPose() belongs before each tick, and the
 * blended pose is put on only for the camera and the drawing, then taken off again.
 */
#include "game/LoopHelper.h"

#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/ScreenLines.h"
#include "passes/FrameUniforms.h"
#include "passes/Frustum.h"
#include "passes/SkyBox.h"
#include "passes/Text.h"
#include "platform/GlHeaders.h"
#include "render/ImportCache.h"
#include "render/Light.h"
#include "render/Model.h"
#include "render/RotationAxis.h"
#include "render/SceneObject.h"
#include "render/Shader.h"
#include "render/ShaderManager.h"
#include "replay/BestTime.h"
#include "settings/KeyBindings.h"
#include "settings/Settings.h"
#include "view/Camera.h"
#include "view/HelpOverlay.h"
#include "view/OverlayLayers.h"
#include "view/PromptLines.h"
#include "view/StatusMessage.h"
#include "world/GamePath.h"
#include "world/Ghost.h"
#include "world/Hero.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

namespace orvel {
namespace loop {

namespace {

// The water's animation runs ten times faster than the clock.
constexpr double kWaterTimeFactor = 10.0;
const char* const kHarmfulNotice = "Green mouse: a life lost";

} // namespace

LoopHelper::LoopHelper(GLFWwindow* window, SoundHandler* soundHandler)
    : LoopHelper(window, soundHandler, GamePath::layoutSeed()) {}

LoopHelper::LoopHelper(GLFWwindow* window, SoundHandler* soundHandler, unsigned int seed)
    : LoopHelper(window, soundHandler, seed, orvel::scene::TargetLimit()) {}

// Needs a current OpenGL context, since shaders, textures and targets are made here. The order
// follows the dependencies: the world needs the shaders, the camera needs the hero, and the game
// state needs both world and text.
LoopHelper::LoopHelper(GLFWwindow* window, SoundHandler* soundHandler, unsigned int seed,
                       const orvel::scene::TargetLimit& limit)
    : window(window) {
    // Workers decode the sky and import the models while this thread builds the programs.
    std::optional<orvel::scene::ImportCache> cache(std::in_place);
    orvel::scene::SkyBox::prefetch(*cache);
    World::prefetch(*cache);
    shaderManager = new ShaderManager();
    skyBox = new orvel::scene::SkyBox(shaderManager->getShader("SkyBox"));
    world = new World(shaderManager, seed);
    // Made while the cache is still alive, then handed over to the results once they exist.
    auto ghost = std::make_unique<Ghost>(world->makeCat()); // shares the hero's meshes
    // Every file is placed: the imported scenes and decoded images go before the targets and
    // the shadow map are made, not beside them.
    cache.reset();
    camera = new orvel::scene::Camera(world->hero->body);
    camera->attached = false; // detached until a game starts
    // The flags are members of this object, so they last as long as the phase that writes them.
    phase.publishTo(&started, &paused);
    frustum = new Frustum();
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    // The targets, their viewport and the shadow map, no larger than the driver can hold.
    frame = std::make_unique<orvel::scene::FrameRenderer>(
        shaderManager, skyBox, width, height, limit.within(orvel::scene::TargetLimit::ofDriver()));
    // Has to wait for the frame (its aspect), the camera, the frustum and the world's lamp, all of
    // which it reads.
    setupProjection();
    text = new orvel::scene::Text(shaderManager->getShader("Font"), frame->drawnWidth,
                                  frame->drawnHeight);
    gameState = new GameState(world, text, soundHandler);
    results = std::make_unique<RunResults>(world, gameState, phase, kTickRate, std::move(ghost));
    // No seconds and no text: nothing to show until show() is called.
    statusMessage = new StatusMessage(0.0, text, "");
    helpOverlay = new HelpOverlay(text);
    overlays = std::make_unique<OverlayLayers>(text);
}

LoopHelper::~LoopHelper() {
    // Raw owning pointers, as the input side and the entry point read them: torn down in this
    // order, each left null.
    delete shaderManager;
    shaderManager = nullptr;
    delete world;
    world = nullptr;
    delete camera;
    camera = nullptr;
    delete skyBox;
    skyBox = nullptr;
    frame.reset();
    delete gameState;
    gameState = nullptr;
    results.reset();
    delete text;
    text = nullptr;
    delete statusMessage;
    statusMessage = nullptr;
    delete helpOverlay;
    helpOverlay = nullptr;
    marking.unload();
    delete frustum;
    frustum = nullptr;
    // Swapping with an empty vector releases the storage, which clear() would keep.
    std::vector<orvel::scene::SceneObject*>().swap(visibleObjects);
}

// Turns false in the very tick that ends the game, while started is still true. Further ticks in
// the same frame therefore do nothing.
bool LoopHelper::playing() const {
    return started && !paused && !gameState->isOver();
}

bool LoopHelper::ending() const {
    return started && gameState->isOver();
}

void LoopHelper::step(float seconds) {
    if (!playing()) {
        return;
    }
    // Remembers the tick for update(). The tick that ends the game makes playing() false, and
    // without this flag the camera and matrices would miss its last movement.
    advanced = true;
    // Only what was drawn last frame turns: culled pickups cost nothing.
    for (orvel::scene::SceneObject* object : visibleObjects) {
        object->update(seconds);
    }
    // Compares touches, not lives: a green mouse and a heart in one tick take 3 lives to 2 and
    // back to 3, yet the count still rises by one.
    const int harmfulBefore = gameState->harmfulTouches;
    gameState->update(static_cast<double>(seconds));
    // With the marking asked for, the notice names the kind of mouse in words too.
    if (gameState->harmfulTouches != harmfulBefore && playerSettings().markHarmfulMice) {
        statusMessage->show(kHarmfulNotice);
    }
    // Runs only in played ticks, so a notice stays up while the game is paused.
    if (statusMessage->secondsLeft > 0.0) {
        statusMessage->secondsLeft -= seconds;
    }
}

void LoopHelper::step(float seconds, const InputRecord& input) {
    // Asked before the tick, because afterwards the answer is false for the tick that ended the
    // game, and that tick belongs in the recording too.
    const bool played = playing();
    step(seconds);
    if (played) {
        results->tickPlayed(seconds, input);
    }
}

void LoopHelper::backToStart() {
    // The world goes first: restart() takes its first platform, and the jump's starting height is
    // read from the hero where the reset put it.
    world->reset();
    gameState->restart();
    // Each game starts from the same cat: no jump or swing left over from the last one.
    heroControl = HeroControl();
    heroControl.jumpStartY = world->hero->body->position().y;
    world->hero->tailSwing = 0.0f;
}

bool LoopHelper::beginGame() {
    // Asked before anything is touched, so a refused start (a game already started, or the
    // settings open) leaves the current game as it is.
    if (!phase.tell(GamePhase::Event::Start)) {
        return false;
    }
    backToStart();
    camera->attached = true;
    results->gameBegins();
    return true;
}

void LoopHelper::showStartScreen() {
    phase.tell(GamePhase::Event::BackToStart);
    backToStart();
    statusMessage->secondsLeft = 0.0;
    // Makes the kept pose equal to the present one; otherwise the next drawing could blend from
    // where the cat stood in the last game.
    keepPose();
    // update() refreshes these only while a game advances, so the start screen has to do it for
    // itself.
    camera->update();
    frustum->updatePlanes(glm::vec3(camera->cameraMatrix[3]), camera->target, camera->upVector());
    refreshMatrices();
}

bool LoopHelper::ghostReady() const {
    return results->ghostReady();
}

void LoopHelper::toggleGhost() {
    statusMessage->show(results->toggleGhost());
}

void LoopHelper::raceAgainst(const ReplayFile& run) {
    results->raceAgainst(run);
}

// Call it before the tick moves anything. Hero and ghost are kept together because both are drawn
// with the same blend.
void LoopHelper::keepPose() {
    heroPose.keep(*world->hero);
    results->ghost->keepPose();
}

// Changes the hero itself, so each call needs a restoreHero() before the rules run again, or the
// next tick would start from a drawn pose. A blend of 0.25 shows the hero a quarter of the way
// from the kept pose to the present one.
void LoopHelper::showBlendedHero() {
    heroPose.show(*world->hero, blend);
}

void LoopHelper::restoreHero() {
    heroPose.restore(*world->hero);
}

void LoopHelper::update(float frameTime) {
    // Between two ticks the camera follows the hero as it is drawn.
    if (advanced || playing()) {
        advanced = false;
        showBlendedHero();
        camera->update();
        restoreHero();
        // A zero frame time would divide by zero; the last rate stays shown instead.
        if (frameTime > 0.0f) {
            // Fractions are cut off: 0.016 s gives 62.
            fps = static_cast<int>(1.0f / frameTime);
        }
        frustum->updatePlanes(glm::vec3(camera->cameraMatrix[3]), camera->target,
                              camera->upVector());
        refreshMatrices();
    }
    // Outside the condition, so an ended game is settled even in a frame that advanced nothing.
    settleEnd();
}

void LoopHelper::settleEnd() {
    // Happens once per game, because endGame() clears started and ending() is false from then on.
    // Over is told again on each call, so a pause key pressed after the end cannot leave the cat
    // under control.
    if (ending()) {
        endGame();
    }
    if (gameState->isOver()) {
        phase.tell(GamePhase::Event::Over);
    }
}

void LoopHelper::endGame() {
    phase.tell(GamePhase::Event::RulesEnded);
    // Has to come before the camera is detached, and before the turn below.
    camera->followHero(); // its last look at the hero, where the game ended
    camera->attached = false;
    if (gameState->miceLeft <= 0) {
        world->hero->body->rotate(orvel::scene::axis::kVertical,
                                  180.0f); // the winner turns round to face the camera
        keepPose();                        // at once, not in a half turn between two ticks
    }
    // The score still holds its final values here; it is reset only when the next game or the
    // start screen is set up.
    results->gameEnded();
}

void LoopHelper::setupProjection() {
    // Cast before dividing, as whole numbers would turn 1280 by 720 into 1 instead of 1.78.
    const float aspect =
        static_cast<float>(frame->framebufferWidth) / static_cast<float>(frame->framebufferHeight);
    projection = glm::perspective(glm::radians(kFieldOfView), aspect, kNearPlane, kFarPlane);
    // Takes the field of view in degrees, while glm::perspective above wants radians.
    frustum->setCameraInternals(kFieldOfView, aspect, kNearPlane, kFarPlane);
    frustum->updatePlanes(glm::vec3(camera->cameraMatrix[3]), camera->target, camera->upVector());
    refreshMatrices();
}

// Call it after any change to the camera or projection. The view stands on the right of the
// product, so it is applied to a point first. The uniforms are uploaded from here alone, so
// whatever they carry is as old as the last call.
void LoopHelper::refreshMatrices() {
    view = camera->viewMatrix;
    viewProjection = projection * view;
    lightSpaceMatrix = orvel::scene::FrameRenderer::lightSpaceFor(world->lamp->position());
    uploadUniforms();
}

void LoopHelper::uploadUniforms() {
    orvel::scene::FrameUniforms uniforms;
    uniforms.projection = projection;
    uniforms.viewProjection = viewProjection;
    uniforms.cameraToWorld = glm::inverse(view);
    // The sky turns with the camera but never moves with it: rotation only.
    uniforms.skyViewProjection = projection * glm::mat4(glm::mat3(camera->viewMatrix));
    uniforms.lightSpaceMatrix = lightSpaceMatrix;
    uniforms.cameraPosition = glm::vec3(camera->cameraMatrix[3]);
    // Points from the target to the camera and is not normalised: a camera at (0, 5, 10) looking
    // at the origin gives (0, 5, 10).
    uniforms.eyeDirection = uniforms.cameraPosition - camera->target;
    uniforms.lampPosition = world->lamp->position();
    uniforms.lightDirection = world->lamp->lightDirection;
    uniforms.lightColor = world->lamp->lightColor;
    // Clock time, not game time. The water stands still while a pause stops the uploads, then
    // continues from the present clock: 2.5 s gives 25.
    uniforms.waterTime = static_cast<float>(glfwGetTime() * kWaterTimeFactor);
    uniforms.uploadTo(*shaderManager);
}

void LoopHelper::togglePause() {
    phase.tell(GamePhase::Event::Pause);
}

void LoopHelper::toggleCameraFollow() {
    camera->attached = !camera->attached;
}

void LoopHelper::toggleHelp() {
    phase.tell(GamePhase::Event::ToggleHelp);
    // A copy for readers of the public flag; the phase holds the real state.
    showHelp = phase.helpShown();
}

bool LoopHelper::openSettings() {
    // The menu is asked first. If the phase moved with no menu to open, it would count the
    // settings as open and refuse the start and pause keys.
    if (!menu.offered() || !phase.tell(GamePhase::Event::OpenSettings)) {
        return false;
    }
    showWindowOnSettings();
    menu.open();
    return true;
}

void LoopHelper::showWindowOnSettings() {
    int width = 0;
    int height = 0;
    // The window's size in screen coordinates, which can differ from the framebuffer's pixels.
    // GLFW names a monitor only for a full-screen window.
    glfwGetWindowSize(window, &width, &height);
    menu.windowNow(width, height, glfwGetWindowMonitor(window) != nullptr);
}

void LoopHelper::pressOnSettings(int key) {
    if (menu.press(key)) {
        applySettings();
    }
    // The key may have closed the menu, and the phase learns of it only here. A change made by
    // that same key has been applied by then.
    if (!menu.isOpen()) {
        phase.tell(GamePhase::Event::CloseSettings);
    }
}

float LoopHelper::glyphHeight() const {
    return static_cast<float>(text->pixelHeight) / static_cast<float>(text->height);
}

void LoopHelper::pointOnSettings(float x, float y) {
    if (settingsOpen() && menu.onPanel(x, y, *text)) {
        menu.point(y, glyphHeight());
    }
}

void LoopHelper::clickOnSettings(float x, float y, int direction) {
    // Evaluated left to right, so the menu is clicked only when open and under the pointer, and
    // settings are applied only if the click changed one.
    if (settingsOpen() && menu.onPanel(x, y, *text) && menu.click(y, glyphHeight(), direction)) {
        applySettings();
    }
}

void LoopHelper::beginDemo(unsigned int seed) {
    phase.tell(GamePhase::Event::DemoBegins);
    // Sets the player's camera and layout aside, so it must precede the start screen, which resets
    // the world and updates the camera. BackToStart leaves the demo flag set, so the stage remains
    // Demo.
    results->demoBegins(seed, *camera);
    showStartScreen();
}

void LoopHelper::endDemo() {
    phase.tell(GamePhase::Event::DemoEnds);
    SoundHandler* sound = gameState->sound;
    if (sound->musicEngine != nullptr) {
        sound->musicEngine->stopAllSounds();
    }
    // Gives the camera back before showStartScreen() works out the matrices from it.
    results->demoEnds(*camera);
    showStartScreen();
}

void LoopHelper::keepNoResults() {
    results->keepNoResults();
}

const Settings& LoopHelper::playerSettings() const {
    return menu.settings();
}

void LoopHelper::useSettings(Settings* playerSettings, const std::string& file) {
    menu.use(playerSettings, file);
    applySettings();
}

void LoopHelper::applySettings() {
    const Settings& chosen = playerSettings();
    // Loaded only when wanted, and load() is called again at each change while the marking stays
    // on. Turning it off unloads nothing; frameInput() just stops drawing it.
    if (chosen.markHarmfulMice) {
        marking.load(*shaderManager, world->lamp);
    }
    gameState->hudScale = chosen.textScale();
    gameState->sound->setLevels(chosen.musicShare(), chosen.effectsShare());
    helpOverlay->keys = menu.helpKeys();
    // Must follow the line above, which replaces the whole set of keys and would wipe this one.
    helpOverlay->keys.start = KeyBindings::keyName(chosen.keys.key(KeyBindings::Start));
}

GLint LoopHelper::minFilterFor(int textureSampling, int mipMapQuality) {
    return orvel::scene::FrameRenderer::minFilterFor(textureSampling, mipMapQuality);
}

GLint LoopHelper::textureMinFilter() const {
    return minFilterFor(textureSampling, mipMapQuality);
}

void LoopHelper::resizeTo(int width, int height, double now) {
    // Called for every frame drawn, so the frame reports what really changed: the text follows the
    // size drawn at, the projection and the settings screen follow the window.
    const orvel::scene::FrameRenderer::Resized resized = frame->resizeTo(width, height, now);
    if (resized.drawn) {
        text->resize(frame->drawnWidth, frame->drawnHeight);
    }
    if (resized.window) {
        setupProjection();
        showWindowOnSettings();
    }
}

void LoopHelper::toggleFullScreen() {
    // Nothing is resized here; the next render() reads the new framebuffer size and follows it.
    fullScreen.toggle(window);
}

void LoopHelper::render() {
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    // Minimised: an iconified window keeps its size on X, but no one sees what it would draw.
    if (width <= 0 || height <= 0 || glfwGetWindowAttrib(window, GLFW_ICONIFIED) == GLFW_TRUE) {
        // Leaves before the hero is blended, so no pose is left to restore. visibleObjects keeps
        // the last drawn list.
        return;
    }
    resizeTo(width, height, glfwGetTime());
    // Comes before the culling, so the hero is tested where it will be drawn.
    showBlendedHero();
    collectVisibleObjects();
    frame->draw(frameInput());
    restoreHero();
}

void LoopHelper::collectVisibleObjects() {
    visibleObjects.clear();
    for (orvel::scene::SceneObject* object : world->getObjects()) {
        // Drops only what lies wholly outside; a sphere crossing an edge is kept. The list also
        // decides what step() turns, so with culling off every object spins.
        if (!frustumCulling ||
            frustum->containsSphere(object->position(), object->radius) != SphereTest::Outside) {
            visibleObjects.push_back(object);
        }
    }
}

// The result points into this object and its callbacks capture it, so use it at once and do not
// store it. The callbacks run during drawing and read the settings and flags as they are then.
orvel::scene::FrameRenderer::Input LoopHelper::frameInput() {
    orvel::scene::FrameRenderer::Input input;
    input.objects = &visibleObjects;
    input.lightSpaceMatrix = lightSpaceMatrix;
    input.toggles = {wireFrame, textureSampling, mipMapQuality, transparency};
    input.afterObjects = [this](GLint minFilter, GLint magFilter) {
        if (playerSettings().markHarmfulMice) {
            marking.draw(visibleObjects);
        }
        if (results->ghostShown && started && ghostReady()) {
            results->ghost->draw(blend, minFilter, magFilter, transparency);
        }
    };
    input.overlays = [this] { drawOverlayText(); };
    return input;
}

// These single passes neither resize, cull nor blend the hero as render() does. Call
// collectVisibleObjects() first, or they draw the previous list.
void LoopHelper::renderShadowPass() {
    frame->renderShadowPass(frameInput());
}

void LoopHelper::renderScenePass() {
    frame->renderScenePass(frameInput());
}

void LoopHelper::renderOverlays() {
    frame->drawOverlays(frameInput());
    frame->finishOverlays(frameInput());
}

void LoopHelper::drawOverlayText() {
    // Drawn first, so the other text lies over it. overlayLines() lists the lines in the same
    // order without drawing them.
    if (hudShown()) {
        gameState->drawHud();
    }
    overlays->draw(overlayLayers());
}

std::vector<orvel::scene::PlacedLine> LoopHelper::overlayLines() const {
    std::vector<orvel::scene::PlacedLine> lines;
    if (hudShown()) {
        lines = gameState->hudLines();
    }
    const std::vector<orvel::scene::PlacedLine> over = overlays->placedLines(overlayLayers());
    lines.insert(lines.end(), over.begin(), over.end());
    return lines;
}

OverlayLayers::Layers LoopHelper::overlayLayers() const {
    return ScreenLines::of(*this);
}

void LoopHelper::shareSceneDepthWithGlow() {
    frame->shareSceneDepthWithGlow(frameInput());
}

void LoopHelper::renderGlow() {
    frame->renderGlow(frameInput());
}

void LoopHelper::renderComposite() {
    frame->renderComposite();
}

void LoopHelper::drawFrameTime() {
    // Shows the rate update() last worked out: 0 before the first one, and unchanged while no game
    // advances.
    overlays->drawFrameRate(fps);
}

} // namespace loop
} // namespace orvel
