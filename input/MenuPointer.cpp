#include "input/MenuPointer.h"

#include "game/LoopHelper.h"
#include "input/Globals.h"
#include "input/InputHandler.h"

#include <GLFW/glfw3.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace orvel {
namespace loop {

namespace {

// The pointer's height at the last event taken, in window coordinates: clicks and wheel steps
// act where they happened, even when the pointer has moved on since. (The lines span the
// screen's width, so only the height counts.)
double eventY = -1.0;
bool moved = false; // since the last frame

// The pointer's height at the last event as a fraction of the window's, from the top.
float pointerHeight(GLFWwindow* window) {
    int width = 0;
    int height = 0;
    glfwGetWindowSize(window, &width, &height);
    return height > 0 ? static_cast<float>(eventY / height) : -1.0f;
}

// The settings screen of `loop` is open to the player's own pointer.
bool menuOpen(const LoopHelper* loop) {
    return loop != nullptr && loop->settingsOpen() && !InputHandler::replaying;
}

} // namespace

void MenuPointer::follow(GLFWwindow* window, LoopHelper& loop) {
    const bool open = menuOpen(&loop);
    if (open != shown) {
        shown = open;
        showPointer(window, open);
        moved = false; // the screen opens on the line chosen, wherever the pointer rests
        return;
    }
    if (open && moved) {
        loop.pointOnSettings(pointerHeight(window));
    }
    moved = false;
}

void MenuPointer::onMove(GLFWwindow*, double, double y) {
    eventY = y;
    moved = true;
}

void MenuPointer::onButton(GLFWwindow* window, int button, int action, int) {
    if (action != GLFW_PRESS || !menuOpen(globalLoopHelper)) {
        return;
    }
    if (button == GLFW_MOUSE_BUTTON_LEFT) {
        globalLoopHelper->clickOnSettings(pointerHeight(window), +1);
    } else if (button == GLFW_MOUSE_BUTTON_RIGHT) {
        globalLoopHelper->clickOnSettings(pointerHeight(window), -1);
    }
}

bool MenuPointer::onWheel(GLFWwindow* window, double yOffset) {
    if (!menuOpen(globalLoopHelper)) {
        return false;
    }
    globalLoopHelper->clickOnSettings(pointerHeight(window), yOffset > 0.0 ? +1 : -1);
    return true;
}

void MenuPointer::showPointer(GLFWwindow* window, bool visible) {
#ifdef __EMSCRIPTEN__
    // The browser's GLFW cannot hide the pointer: the canvas's own style does.
    (void)window;
    EM_ASM({ Module["canvas"].style.cursor = $0 ? "default" : "none"; }, visible);
#else
    glfwSetInputMode(window, GLFW_CURSOR, visible ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_HIDDEN);
#endif
}

} // namespace loop
} // namespace orvel
