#pragma once

struct GLFWwindow;

// Switches a window to full screen on the monitor that holds most of it, at that monitor's
// own mode, and back to the size and place it had before.
class FullScreenToggle {
  public:
    // Full screen, or back to the window's earlier size and place when it is full screen.
    void toggle(GLFWwindow* window);

  private:
    int windowedX = 0; // where the window was before it went full screen
    int windowedY = 0;
    int windowedWidth = 0;
    int windowedHeight = 0;
};
