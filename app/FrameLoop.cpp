#include "app/FrameLoop.h"

#include "app/ReplaySession.h"
#include "app/RunWatch.h"
#include "game/LoopHelper.h"
#include "input/Globals.h"
#include "input/ReplaySteps.h"
#include "platform/GlHeaders.h"
#include "platform/StopSignals.h"
#include "view/SettingsMenu.h"

#include <GLFW/glfw3.h>
#include <chrono>
#include <thread>

namespace {

bool escapePressed(GLFWwindow* window) {
    return glfwGetKey(window, GLFW_KEY_ESCAPE) == GLFW_PRESS;
}

// No game is being played: the start screen, a pause, a game that has ended.
bool idle() {
    return !gameRunning;
}

} // namespace

FrameLoop::FrameLoop(GLFWwindow* window, ReplaySession& replaySession,
                     orvel::loop::ReplaySteps& frameSteps, orvel::loop::LoopHelper& loopHelper)
    : window(window), replaySession(replaySession), frameSteps(frameSteps), loopHelper(loopHelper) {
    if (replaySession.watching()) {
        watch = std::make_unique<RunWatch>(frameSteps, loopHelper, replaySession.seed());
    }
}

FrameLoop::~FrameLoop() = default;

bool FrameLoop::mayStart() const {
    return !escapePressed(window) && !platform::stopRequested();
}

bool FrameLoop::ended() const {
    // Escape also closes the window from the key callback, so a tap too quick for the poll at
    // the end of a frame still ends the loop here.
    const bool watched = watch == nullptr || watch->over();
    return glfwWindowShouldClose(window) || (frameSteps.finished() && watched) ||
           platform::stopRequested();
}

bool FrameLoop::runFrame() {
    if (ended()) {
        return false;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const double now = glfwGetTime();
    const double deltaTime = now - previousTime;
    previousTime = now;

    glfwPollEvents();
    // Hero control and the rules in ticks of 1/60 s; the camera and the matrices once, on the
    // hero drawn between the last two ticks. A fast replay runs all the ticks it can until the
    // next picture is due.
    if (replaySession.fast()) {
        frameSteps.advanceFast(ReplaySession::kFastPictureSeconds);
    } else {
        frameSteps.advance(deltaTime);
    }
    if (watch != nullptr) {
        watch->update();
    }
    loopHelper.render();

    glfwSwapBuffers(window);
    if (escapeQuits()) {
        return false;
    }
#ifndef __EMSCRIPTEN__
    // A browser calls for frames at the display's pace, and never while the page is hidden.
    if (!replaySession.fast()) {
        restWhileIdle(now);
    }
#endif
    return true;
}

// Escape held ends the loop, unless the settings screen took this press of it (to close
// itself or to take back its wait for a key): that press is over once the key is let go.
bool FrameLoop::escapeQuits() {
#ifdef __EMSCRIPTEN__
    // A page ends only on a fault: its Escape pauses (see InputHandler::queueKey).
    return false;
#else
    SettingsMenu& menu = loopHelper.menu;
    if (!escapePressed(window)) {
        menu.escapeLetGo();
        return false;
    }
    return !menu.holdsEscape();
#endif
}

// Hidden (iconified, or a framebuffer of no size), nothing is drawn, so the loop waits for
// events for up to one tick: the game's clock still advances, a tick at a time. Shown but
// idle, frames are held to at most 60 a second, the rest of each 1/60 s slept. A game being
// played runs flat out. `frameStart` is the clock reading at the frame's start, in seconds.
void FrameLoop::restWhileIdle(double frameStart) const {
    constexpr double kTick = 1.0 / 60.0; // seconds
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    if (glfwGetWindowAttrib(window, GLFW_ICONIFIED) == GLFW_TRUE || width <= 0 || height <= 0) {
        glfwWaitEventsTimeout(kTick);
        return;
    }
    const double left = frameStart + kTick - glfwGetTime();
    if ((idle() || frameSteps.finished()) && left > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
}
