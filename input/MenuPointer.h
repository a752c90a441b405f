#pragma once

// GLFW's header stays out of this one: it would bring in gl.h ahead of GLEW's.
struct GLFWwindow;

namespace orvel {
namespace loop {

class LoopHelper;

// The mouse over the settings screen: the pointer shows while the screen is open, a pointer
// that moves chooses the line under it, and a click (left: on, right: back) or a wheel step
// changes that line. The player's own pointer only, never during a replay; outside the
// screen the mouse turns the cat and the wheel zooms as before.
class MenuPointer {
  public:
    // Once per frame: shows the pointer over an open screen and hides it again when the
    // screen closes; a pointer that moved since the last frame chooses the line under it.
    void follow(GLFWwindow* window, LoopHelper& loop);
    // GLFW's cursor-position callback: where the pointer is, event by event.
    static void onMove(GLFWwindow* window, double x, double y);
    // GLFW's mouse-button callback.
    static void onButton(GLFWwindow* window, int button, int action, int mods);
    // A wheel step: over an open screen it changes the line under the pointer and is taken
    // (true); otherwise it is left to the camera.
    static bool onWheel(GLFWwindow* window, double yOffset);
    // Shows or hides the pointer over the window.
    static void showPointer(GLFWwindow* window, bool visible);

  private:
    bool shown = false;
};

} // namespace loop
} // namespace orvel
