// Lidorra with Sir Pelluric: entry point. Parses the command line, opens the window, builds
// the game and runs the frame loop until Escape or the window is closed.

#include "app/CommandLineHelp.h"
#include "app/DisplaySettings.h"
#include "app/FrameLoop.h"
#include "app/ReplayOptions.h"
#include "app/ReplaySession.h"
#include "app/RunShare.h"
#include "audio/SoundHandler.h"
#include "game/GamePhase.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/FrameSteps.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "input/ReplaySteps.h"
#include "platform/GlHeaders.h"
#include "platform/OneHeap.h"
#include "platform/Report.h"
#include "platform/StandardStreams.h"
#include "platform/StopSignals.h"
#include "platform/UserFolder.h"
#include "settings/Settings.h"

#include <GLFW/glfw3.h>
#include <iostream>
#include <memory>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

constexpr float kClearGrey = 0.1f;

// What a run of the game holds between its start and its end, in creation order; every
// pointer owned.
struct Running {
    std::unique_ptr<ReplaySession> replaySession;
    std::unique_ptr<Settings> settings;
    DisplaySettings* displaySettings = nullptr;
    SoundHandler* soundHandler = nullptr;
    orvel::loop::LoopHelper* loopHelper = nullptr;
    // Lives until the end of the run; the callbacks reach the game through it.
    orvel::loop::InputHandler* inputHandler = nullptr;
    std::unique_ptr<orvel::loop::ReplaySteps> frameSteps;
    std::unique_ptr<FrameLoop> frameLoop;
};

// Ends a run after its last frame: the replay's last line, the recording completed, then
// everything torn down in order. Returns the exit status.
int finish(Running& run) {
    const int status = run.replaySession->finish(*run.frameSteps);
    // The settings screen may still be open (the window closed, a stop signal): what the
    // player changed there is kept all the same.
    run.loopHelper->menu.keep();
    run.frameLoop.reset();
    run.frameSteps.reset();
    // Raw owning pointers, in the order the run tears down: the game before the sound it plays.
    delete run.loopHelper;
    delete run.soundHandler;
    // Ends GLFW: no callback can reach the input handler after this.
    delete run.displaySettings;
    // Last, once the game, the sound and the window it points to are gone.
    delete run.inputHandler;
    return status;
}

#ifdef __EMSCRIPTEN__
// One frame of the browser's animation loop, told to the page with the game's phase; after
// the last, the run ends and so does the program, with the run's status.
void browserFrame(void* argument) {
    Running* run = static_cast<Running*>(argument);
    if (run->frameLoop->runFrame()) {
        const char* phase = orvel::loop::GamePhase::nameOf(run->loopHelper->phase.stage());
        EM_ASM(
            {
                if (Module["lidorraFrame"]) {
                    Module["lidorraFrame"](UTF8ToString($0));
                }
            },
            phase);
        return;
    }
    emscripten_cancel_main_loop();
    const int status = finish(*run);
    delete run;
    // Also ends the run-time the animation loop kept alive, so the page learns the status.
    emscripten_force_exit(status);
}
#endif

} // namespace

int main(int argc, char** argv) {
    // Before any thread starts: what the workers free, this thread reuses.
    platform::useOneHeap();
    // Before anything opens a file or the display: what we print must never land in them.
    platform::openClosedStandardStreams();
    // A relative user folder is ignored, by the libraries we load as by us.
    platform::forgetRelativeUserFolders();
    // --help and --version answer without opening a window.
    if (const auto status = CommandLineHelp::answer(argc, argv, std::cout, std::cerr,
                                                    !platform::standardOutputWasClosed())) {
        return *status;
    }
    const ReplayOptions replayOptions = ReplayOptions::parse(argc, argv);
    if (!replayOptions.fault.empty()) {
        platform::fatalError(replayOptions.fault);
    }
    // --share prints a run's link without opening a window.
    if (const auto status = RunShare::answer(replayOptions, std::cout)) {
        return *status;
    }
    // Ctrl-C, SIGTERM and SIGHUP end the game as Escape does, so a recording is completed.
    platform::catchStopSignals();
    platform::ignoreFileSizeSignal();
    // Held beyond main's own frame: a browser runs the frames after main has returned.
    Running* run = new Running();
    // A replay is read, or a recording's file made, before the window opens.
    run->replaySession = std::make_unique<ReplaySession>(replayOptions);
    // The player's settings; the command line's window size wins over theirs for this run.
    const std::string settingsFile = Settings::defaultFile();
    run->settings = std::make_unique<Settings>(Settings::load(settingsFile));
    run->displaySettings = new DisplaySettings(static_cast<int>(replayOptions.rest.size()),
                                               replayOptions.rest.data(), run->settings.get());
    GLFWwindow* window = run->displaySettings->createWindow();

    run->soundHandler = new SoundHandler();
    run->loopHelper = new orvel::loop::LoopHelper(
        window, run->soundHandler, run->replaySession->seed(), run->displaySettings->targetLimit);
    run->loopHelper->useSettings(run->settings.get(), settingsFile);
    run->inputHandler = new orvel::loop::InputHandler(window, run->loopHelper, run->soundHandler);
    run->frameSteps = run->replaySession->makeSteps(run->inputHandler, run->loopHelper);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClearColor(kClearGrey, kClearGrey, kClearGrey, 1.0f);
    int framebufferWidth = 0;
    int framebufferHeight = 0;
    glfwGetFramebufferSize(window, &framebufferWidth, &framebufferHeight);
    glViewport(0, 0, framebufferWidth, framebufferHeight);

    run->frameLoop = std::make_unique<FrameLoop>(window, *run->replaySession, *run->frameSteps,
                                                 *run->loopHelper);
    if (run->frameLoop->mayStart()) {
#ifdef __EMSCRIPTEN__
        // The browser paces the frames, one per animation frame; main returns at once and the
        // page lives on.
        emscripten_set_main_loop_arg(browserFrame, run, 0, 1);
        return 0;
#else
        while (run->frameLoop->runFrame()) {
        }
#endif
    }
    const int status = finish(*run);
    delete run;
    return status;
}
