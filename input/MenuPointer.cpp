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

// The pointer's place at the last event taken, in window coordinates: clicks and wheel steps
// act where they happened, even when the pointer has moved on since.
double eventX = -1.0;
double eventY = -1.0;
bool moved = false; // since the last frame

// A place in the window as fractions of its width and height, from the top-left corner.
struct Place {
    float x;
    float y;
};

// The pointer's place at the last event as fractions of the window's size.
Place pointerPlace(GLFWwindow* window) {
    int width = 0;
    int height = 0;
    glfwGetWindowSize(window, &width, &height);
    if (width <= 0 || height <= 0) {
        return {-1.0f, -1.0f};
    }
    if (eventX < 0.0 && eventY < 0.0) {
        // No motion seen yet: the pointer rests where it was when the window opened.
        glfwGetCursorPos(window, &eventX, &eventY);
    }
    return {static_cast<float>(eventX / width), static_cast<float>(eventY / height)};
}

void clickAt(GLFWwindow* window, LoopHelper* loop, int direction) {
    const Place place = pointerPlace(window);
    loop->clickOnSettings(place.x, place.y, direction);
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
        const Place place = pointerPlace(window);
        loop.pointOnSettings(place.x, place.y);
    }
    moved = false;
}

void MenuPointer::onMove(GLFWwindow*, double x, double y) {
    eventX = x;
    eventY = y;
    moved = true;
}

void MenuPointer::onButton(GLFWwindow* window, int button, int action, int) {
    if (action != GLFW_PRESS || !menuOpen(globalLoopHelper)) {
        return;
    }
    if (button == GLFW_MOUSE_BUTTON_LEFT) {
        clickAt(window, globalLoopHelper, +1);
    } else if (button == GLFW_MOUSE_BUTTON_RIGHT) {
        clickAt(window, globalLoopHelper, -1);
    }
}

bool MenuPointer::onWheel(GLFWwindow* window, double yOffset) {
    if (!menuOpen(globalLoopHelper)) {
        return false;
    }
    // Wheel up (a positive offset) turns the entry on, as a left click does.
    clickAt(window, globalLoopHelper, yOffset > 0.0 ? +1 : -1);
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
