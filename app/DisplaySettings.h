#pragma once

#include "render/TargetLimit.h"

struct GLFWwindow;
class Settings;

// Window size, refresh rate and full-screen switch from the command line, and the window
// made from them. Destroying it terminates GLFW.
class DisplaySettings {
  public:
    static constexpr const char* kWindowTitle = "Lidorra with Sir Pelluric";
    static constexpr int kDefaultWidth = 1024; // screen coordinates
    static constexpr int kDefaultHeight = 768; // screen coordinates
    // X keeps window sizes in signed 16 bits.
    static constexpr int kXWindowLimit = 32767;

    // Reads "width height refreshRate [-f]"; the three numbers only when all three are
    // given. A number that cannot be read is a start-up error. Without them the window has
    // the size and mode of the player's `settings`, if given.
    DisplaySettings(int argc, const char* const* argv, const Settings* settings = nullptr);
    DisplaySettings(int argc, const char* const* argv, const Settings& settings)
        : DisplaySettings(argc, argv, &settings) {}
    ~DisplaySettings();

    DisplaySettings(const DisplaySettings&) = delete;
    DisplaySettings& operator=(const DisplaySettings&) = delete;

    // True when a window of `width` x `height` can be made on a display whose largest video
    // mode is `displayWidth` x `displayHeight` (0 x 0: no monitor known): positive, and no
    // larger than the display, though the default window always fits.
    static bool sizeFitsDisplay(int width, int height, int displayWidth, int displayHeight);

    // Opens the window with an OpenGL 3.3 core context made current and GLEW loaded, or
    // ends the program with the matching start-up error; a size the display or the driver
    // cannot hold fails as window creation does.
    GLFWwindow* createWindow();

    int width = kDefaultWidth;   // screen coordinates
    int height = kDefaultHeight; // screen coordinates
    bool fullscreen = false;
    int refreshRate = 60; // Hz, only hinted for full screen
    // The largest frame, in pixels, that the display and the driver can hold: what start-up
    // lets a window be, kept by createWindow for the render targets when the window is
    // resized later.
    orvel::scene::TargetLimit targetLimit;
    // The size and mode came from the player's settings: a size the display cannot hold
    // gives way to the default, and full screen takes the monitor's own mode.
    bool fromSettings = false;

  private:
    // Keeps in targetLimit the largest window of a display of `displayWidth` x `displayHeight`
    // (as sizeFitsDisplay allows it), in the pixels of `window`, within the driver's limits.
    void keepTargetLimit(GLFWwindow* window, int displayWidth, int displayHeight);
};
