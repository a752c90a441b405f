// Lidorra with Sir Pelluric: entry point. Parses the command line, opens the window, builds
// the game and runs the frame loop until Escape or the window is closed.

#include "app/CommandLineHelp.h"
#include "app/DisplaySettings.h"
#include "app/FrameLoop.h"
#include "app/ReplayOptions.h"
#include "app/ReplaySession.h"
#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/FrameSteps.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "input/ReplaySteps.h"
#include "platform/GlHeaders.h"
#include "platform/Report.h"
#include "platform/StandardStreams.h"
#include "platform/StopSignals.h"
#include "platform/UserFolder.h"
#include "settings/Settings.h"

#include <GLFW/glfw3.h>
#include <iostream>
#include <memory>

namespace {

constexpr float kClearGrey = 0.1f;

} // namespace

int main(int argc, char** argv) {
    // Before anything opens a file or the display: what we print must never land in them.
    platform::openClosedStandardStreams();
    // A relative user folder is ignored, by the libraries we load as by us.
    platform::forgetRelativeUserFolders();
    // --help and --version answer without opening a window.
    if (const auto status = CommandLineHelp::answer(argc, argv, std::cout)) {
        return *status;
    }
    const ReplayOptions replayOptions = ReplayOptions::parse(argc, argv);
    if (!replayOptions.fault.empty()) {
        platform::fatalError(replayOptions.fault);
    }
    // Ctrl-C and SIGTERM end the game as Escape does, so a recording is completed.
    platform::catchStopSignals();
    // A replay is read, or a recording's file made, before the window opens.
    ReplaySession replaySession(replayOptions);
    // The player's settings; the command line's window size wins over theirs for this run.
    const std::string settingsFile = Settings::defaultFile();
    Settings settings = Settings::load(settingsFile);
    DisplaySettings* displaySettings = new DisplaySettings(
        static_cast<int>(replayOptions.rest.size()), replayOptions.rest.data(), settings);
    GLFWwindow* window = displaySettings->createWindow();

    SoundHandler* soundHandler = new SoundHandler();
    orvel::loop::LoopHelper* loopHelper = new orvel::loop::LoopHelper(
        window, soundHandler, replaySession.seed(), displaySettings->targetLimit);
    loopHelper->useSettings(&settings, settingsFile);
    // Lives until the end of main; the callbacks reach the game through it.
    orvel::loop::InputHandler* inputHandler =
        new orvel::loop::InputHandler(window, loopHelper, soundHandler);
    std::unique_ptr<orvel::loop::ReplaySteps> frameSteps =
        replaySession.makeSteps(inputHandler, loopHelper);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClearColor(kClearGrey, kClearGrey, kClearGrey, 1.0f);
    int framebufferWidth = 0;
    int framebufferHeight = 0;
    glfwGetFramebufferSize(window, &framebufferWidth, &framebufferHeight);
    glViewport(0, 0, framebufferWidth, framebufferHeight);

    FrameLoop frameLoop(window, replaySession, *frameSteps, *loopHelper);
    if (frameLoop.mayStart()) {
        while (frameLoop.runFrame()) {
        }
    }

    const int status = replaySession.finish(*frameSteps);
    frameSteps.reset();
    delete loopHelper;
    delete soundHandler;
    // Ends GLFW: no callback can reach the input handler after this.
    delete displaySettings;
    // Last, once the game, the sound and the window it points to are gone.
    delete inputHandler;
    return status;
}
