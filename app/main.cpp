// Lidorra with Sir Pelluric: entry point. Parses the command line, opens the window, builds
// the game and runs the frame loop until Escape or the window is closed.

#include "app/CommandLineHelp.h"
#include "app/DisplaySettings.h"
#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "game/Settings.h"
#include "input/FrameSteps.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "platform/StandardStreams.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <iostream>

namespace {

constexpr float kClearGrey = 0.1f;

bool escapePressed(GLFWwindow* window) {
    return glfwGetKey(window, GLFW_KEY_ESCAPE) == GLFW_PRESS;
}

} // namespace

int main(int argc, char** argv) {
    // Before anything opens a file or the display: what we print must never land in them.
    platform::openClosedStandardStreams();
    // --help and --version answer without opening a window.
    if (const auto status = CommandLineHelp::answer(argc, argv, std::cout)) {
        return *status;
    }
    // The player's settings; the command line's window size wins over theirs for this run.
    const std::string settingsFile = Settings::defaultFile();
    Settings settings = Settings::load(settingsFile);
    DisplaySettings* displaySettings = new DisplaySettings(argc, argv, settings);
    GLFWwindow* window = displaySettings->createWindow();

    SoundHandler* soundHandler = new SoundHandler();
    orvel::loop::LoopHelper* loopHelper = new orvel::loop::LoopHelper(window, soundHandler);
    loopHelper->useSettings(&settings, settingsFile);
    // Lives until the end of main; the callbacks reach the game through it.
    orvel::loop::InputHandler* inputHandler =
        new orvel::loop::InputHandler(window, loopHelper, soundHandler);
    orvel::loop::FrameSteps frameSteps(inputHandler, loopHelper);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClearColor(kClearGrey, kClearGrey, kClearGrey, 1.0f);
    int framebufferWidth = 0;
    int framebufferHeight = 0;
    glfwGetFramebufferSize(window, &framebufferWidth, &framebufferHeight);
    glViewport(0, 0, framebufferWidth, framebufferHeight);

    double previousTime = 0.0;
    if (!escapePressed(window)) {
        // Escape also closes the window from the key callback, so a tap too quick for the
        // poll at the end of a frame still ends the loop here.
        while (!glfwWindowShouldClose(window)) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            const double now = glfwGetTime();
            const double deltaTime = now - previousTime;
            previousTime = now;

            glfwPollEvents();
            // Hero control and the rules in steps of at most 1/60 s; the camera and the
            // matrices once.
            frameSteps.advance(deltaTime);
            loopHelper->render();
            if (loopHelper->gameState->isOver()) {
                gameRunning = false;
            }

            glfwSwapBuffers(window);
            if (escapePressed(window)) {
                break;
            }
        }
    }

    delete loopHelper;
    delete soundHandler;
    // Ends GLFW: no callback can reach the input handler after this.
    delete displaySettings;
    // Last, once the game, the sound and the window it points to are gone.
    delete inputHandler;
    return 0;
}
