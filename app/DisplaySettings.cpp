#include "app/DisplaySettings.h"

#include "platform/GlHeaders.h"
#include "platform/Report.h"
#include "platform/ShownText.h"
#include "settings/Settings.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

namespace {

// The last error GLFW reported, kept to name the cause of a start-up failure. GLFW's own
// messages are not printed: the console gets our lines only.
int lastGlfwError = 0;

void keepGlfwError(int code, const char* /*description*/) {
    lastGlfwError = code;
}

// The cause of a start-up error, in one line on standard error beside the error's own line.
void sayCause(const std::string& cause) {
    platform::report(cause, platform::Stream::Error);
}

// The OpenGL version a default context of this driver offers ("3.1", "2.1", ...), read off
// a hidden window made without a version request; "none" when not even that opens.
std::string offeredGlVersion() {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* probe = glfwCreateWindow(64, 64, "", nullptr, nullptr);
    if (probe == nullptr) {
        return "none";
    }
    glfwMakeContextCurrent(probe);
    const int major = glfwGetWindowAttrib(probe, GLFW_CONTEXT_VERSION_MAJOR);
    const int minor = glfwGetWindowAttrib(probe, GLFW_CONTEXT_VERSION_MINOR);
    glfwMakeContextCurrent(nullptr);
    glfwDestroyWindow(probe);
    return std::to_string(major) + "." + std::to_string(minor);
}

// Extracts a leading int the way a stream does: blanks skipped, trailing characters
// ignored ("800px" gives 800). A failed extraction is a start-up error.
void readInt(const char* argument, int& value, const char* errorLine) {
    std::stringstream stream(argument);
    stream >> value;
    if (stream.fail() || stream.bad()) {
        platform::fatalError(errorLine);
    }
}

// The largest width and height among the video modes of every connected monitor: what the
// display can show. Zero when GLFW reports no monitor.
void largestVideoMode(int& width, int& height) {
    width = 0;
    height = 0;
    int monitorCount = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&monitorCount);
    for (int m = 0; m < monitorCount; ++m) {
        int modeCount = 0;
        const GLFWvidmode* modes = glfwGetVideoModes(monitors[m], &modeCount);
        for (int i = 0; i < modeCount; ++i) {
            width = std::max(width, modes[i].width);
            height = std::max(height, modes[i].height);
        }
    }
}

// The driver's largest viewport and render target: the window's framebuffer must fit both.
// Names the cause when it does not.
bool framebufferFitsDriver(GLFWwindow* window) {
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    const orvel::scene::TargetLimit driver = orvel::scene::TargetLimit::ofDriver();
    if (driver.holds(width, height)) {
        return true;
    }
    sayCause("window size " + std::to_string(width) + " x " + std::to_string(height) +
             " pixels does not fit the driver: the largest is " + std::to_string(driver.widest) +
             " x " + std::to_string(driver.tallest));
    return false;
}

} // namespace

// The largest window a display of `displayWidth` x `displayHeight` takes. The default window
// always opens, even on a display smaller than it. With no monitor known (0 x 0), X's own
// limit on a window side still holds.
static void largestWindow(int displayWidth, int displayHeight, int& widest, int& tallest) {
    widest = displayWidth > 0 ? std::max(displayWidth, DisplaySettings::kDefaultWidth)
                              : DisplaySettings::kXWindowLimit;
    tallest = displayHeight > 0 ? std::max(displayHeight, DisplaySettings::kDefaultHeight)
                                : DisplaySettings::kXWindowLimit;
}

bool DisplaySettings::sizeFitsDisplay(int width, int height, int displayWidth, int displayHeight) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    int widest = 0;
    int tallest = 0;
    largestWindow(displayWidth, displayHeight, widest, tallest);
    return width <= widest && height <= tallest;
}

void DisplaySettings::keepTargetLimit(GLFWwindow* window, int displayWidth, int displayHeight) {
    int widest = 0;
    int tallest = 0;
    largestWindow(displayWidth, displayHeight, widest, tallest);
    // The display's limit is in screen coordinates, the targets' in pixels: scaled by the
    // window's pixels per coordinate (one on X).
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    glfwGetWindowSize(window, &windowWidth, &windowHeight);
    glfwGetFramebufferSize(window, &pixelWidth, &pixelHeight);
    const auto inPixels = [](int limit, int pixels, int coordinates) {
        if (coordinates <= 0 || pixels <= coordinates) {
            return limit;
        }
        return static_cast<int>(std::min<long long>(std::numeric_limits<int>::max(),
                                                    1LL * limit * pixels / coordinates));
    };
    const orvel::scene::TargetLimit display(inPixels(widest, pixelWidth, windowWidth),
                                            inPixels(tallest, pixelHeight, windowHeight));
    targetLimit = display.within(orvel::scene::TargetLimit::ofDriver());
}

DisplaySettings::DisplaySettings(int argc, const char* const* argv, const Settings* settings) {
    if (argc < 4) {
        if (settings != nullptr) {
            width = settings->windowWidth;
            height = settings->windowHeight;
            fullscreen = settings->fullScreen;
            fromSettings = true;
        }
        return;
    }
    readInt(argv[1], width, "please use int for window width");
    readInt(argv[2], height, "please use int for window height");
    readInt(argv[3], refreshRate, "please use int for refresh rate");
    if (argc >= 5 && std::strcmp(argv[4], "-f") == 0) {
        fullscreen = true;
    }
}

DisplaySettings::~DisplaySettings() {
    glfwTerminate();
}

GLFWwindow* DisplaySettings::createWindow() {
    glfwSetErrorCallback(keepGlfwError);
    if (!glfwInit()) {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            sayCause("no X display (DISPLAY is not set)");
        } else {
            sayCause("no X display: cannot open " +
                     platform::shownText(display, platform::kShownWordLength));
        }
        platform::fatalError("Failed to initialize GLFW");
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // The frame follows the window's size (render targets, projection, text), so the player
    // may resize and maximise it.
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    // The frame is drawn off screen and only copied onto the window, so the window needs no
    // depth or stencil buffer of its own: a large window would hold them for nothing (256 MB
    // at 8000 x 8000).
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);

    GLFWwindow* window = nullptr;
    // GLFW rejects a size that is not positive itself, but reports it on its error channel;
    // keep the console to our one line. A size beyond what the display can show is refused
    // before the window is made: X keeps only 16 bits of a size and fails on large ones,
    // and the render targets would take gigabytes.
    int displayWidth = 0;
    int displayHeight = 0;
    largestVideoMode(displayWidth, displayHeight);
    if (fromSettings && !sizeFitsDisplay(width, height, displayWidth, displayHeight)) {
        width = kDefaultWidth; // chosen for another display
        height = kDefaultHeight;
    }
    if (fromSettings && fullscreen) {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        if (const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr) {
            width = mode->width;
            height = mode->height;
            refreshRate = mode->refreshRate;
        }
    }
    const std::string asked = std::to_string(width) + " x " + std::to_string(height);
    if (sizeFitsDisplay(width, height, displayWidth, displayHeight)) {
        lastGlfwError = 0;
        if (fullscreen) {
            glfwWindowHint(GLFW_REFRESH_RATE, refreshRate);
            window =
                glfwCreateWindow(width, height, kWindowTitle, glfwGetPrimaryMonitor(), nullptr);
        } else {
            window = glfwCreateWindow(width, height, kWindowTitle, nullptr, nullptr);
        }
        if (window == nullptr && lastGlfwError == GLFW_VERSION_UNAVAILABLE) {
            sayCause("OpenGL 3.3 core is not available: the driver offers " + offeredGlVersion());
        } else if (window == nullptr) {
            sayCause("the window system refused a window of " + asked);
        }
    } else if (width <= 0 || height <= 0) {
        sayCause("window size " + asked + " is not positive");
    } else {
        int widest = 0;
        int tallest = 0;
        largestWindow(displayWidth, displayHeight, widest, tallest);
        sayCause("window size " + asked + " does not fit the display: the largest is " +
                 std::to_string(widest) + " x " + std::to_string(tallest));
    }
    if (window == nullptr) {
        glfwTerminate();
        platform::fatalError("Failed to create window");
    }

    glfwMakeContextCurrent(window);
#ifndef __EMSCRIPTEN__
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        platform::fatalError("Failed to initialize GLEW");
    }
#endif
    if (!framebufferFitsDriver(window)) {
        glfwDestroyWindow(window);
        glfwTerminate();
        platform::fatalError("Failed to create window");
    }
    keepTargetLimit(window, displayWidth, displayHeight);
    return window;
}
