#pragma once

struct GLFWwindow;

// Window size, refresh rate and full-screen switch from the command line, and the window
// made from them. Destroying it terminates GLFW.
class DisplaySettings {
  public:
    static constexpr const char* kWindowTitle = "Lidorra with Sir Pelluric";

    // Reads "width height refreshRate [-f]"; the three numbers only when all three are
    // given. A number that cannot be read is a start-up error.
    DisplaySettings(int argc, const char* const* argv);
    ~DisplaySettings();

    DisplaySettings(const DisplaySettings&) = delete;
    DisplaySettings& operator=(const DisplaySettings&) = delete;

    // Opens the window with an OpenGL 3.3 core context made current and GLEW loaded, or
    // ends the program with the matching start-up error.
    GLFWwindow* createWindow();

    int width = 1024; // screen coordinates
    int height = 768; // screen coordinates
    bool fullscreen = false;
    int refreshRate = 60; // Hz, only hinted for full screen
};
