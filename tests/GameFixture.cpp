/*
 * Prepares the process for tests that run the whole game, builds the game objects and takes them
 * apart again. SetUp sets the working directory and the environment, and build has to come after
 * it because the objects are constructed under those settings. After that, step plays frames on
 * the built objects, and TearDown also clears the globals that would outlive them.
 */
#include "GameFixture.h"

#include "TestSeeds.h"

#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/FrameSteps.h"
#include "input/Globals.h"
#include "input/InputHandler.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <cstdlib>
#include <filesystem>
#include <string>

void GameFixture::SetUp() {
    std::filesystem::current_path(LIDORRA_DATA_DIR);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The same layout on every run: a test that passes once passes every time.
    setenv("LIDORRA_SEED", std::to_string(kOpenRunSeed).c_str(), 1);
}

void GameFixture::build(bool visible, int width, int height) {
    context = std::make_unique<GlTestContext>(width, height, visible);
    sound = new SoundHandler();
    loop = new orvel::loop::LoopHelper(context->window, sound);
    input = new orvel::loop::InputHandler(context->window, loop, sound);
    frameSteps = std::make_unique<orvel::loop::FrameSteps>(input, loop);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

void GameFixture::TearDown() {
    // The frame steps were given input and loop, so they go first; the context goes last because
    // the other objects were built on its window.
    frameSteps.reset();
    delete input;
    input = nullptr;
    delete loop;
    loop = nullptr;
    delete sound;
    sound = nullptr;
    gameRunning = false;
    globalLoopHelper = nullptr;
    globalCamera = nullptr;
    globalHero = nullptr;
    globalSoundHandler = nullptr;
    context.reset();
    unsetenv("LIDORRA_SEED");
}

void GameFixture::step(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i) {
        glfwPollEvents();
        frameSteps->advance(frameTime);
        if (loop->gameState->isOver()) {
            gameRunning = false;
        }
    }
}
