/*
 * Builds the game's parts in a test window and drives them frame by frame without drawing. SetUp()
 * fixes the folder, the silent sound driver and the seed, so it has to run before build();
 * TearDown() takes the parts down in reverse order.
 */
#include "GameFixture.h"

#include "TestSeeds.h"

#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/FrameSteps.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "platform/GlHeaders.h"
#include "world/GamePath.h"

#include <GLFW/glfw3.h>
#include <cstdlib>
#include <filesystem>
#include <string>

GameFixture::GameFixture() = default;
GameFixture::~GameFixture() = default;

void GameFixture::SetUp() {
    std::filesystem::current_path(LIDORRA_DATA_DIR);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The same layout on every run: a test that passes once passes every time.
    setenv("LIDORRA_SEED", std::to_string(kOpenRunSeed).c_str(), 1);
}

void GameFixture::build(bool visible, int width, int height) {
    context = std::make_unique<GlTestContext>(width, height, visible);
    buildGame();
}

// Parts get raw pointers to the ones made before them, so this order is fixed, and a context must
// already exist.
void GameFixture::buildGame() {
    sound = std::make_unique<SoundHandler>();
    loop = std::make_unique<orvel::loop::LoopHelper>(context->window, sound.get(),
                                                     GamePath::layoutSeed(), targetLimit);
    input = std::make_unique<orvel::loop::InputHandler>(context->window, loop.get(), sound.get());
    frameSteps = std::make_unique<orvel::loop::FrameSteps>(input.get(), loop.get());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

void GameFixture::TearDown() {
    frameSteps.reset();
    input.reset();
    loop.reset();
    sound.reset();
    gameRunning = false;
    // Cleared so that no global still points at a destroyed object when the next test starts.
    globalLoopHelper = nullptr;
    globalCamera = nullptr;
    globalHero = nullptr;
    globalSoundHandler = nullptr;
    // The context goes last because the parts above were built on its window.
    context.reset();
    unsetenv("LIDORRA_SEED");
}

void GameFixture::step(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i) {
        glfwPollEvents();
        frameSteps->advance(frameTime);
        // The remaining frames still run after the game is over; only the flag changes.
        if (loop->gameState->isOver()) {
            gameRunning = false;
        }
    }
}
