#include "app/DisplaySettings.h"

#include "platform/FatalError.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <cstring>
#include <sstream>

namespace {

// Extracts a leading int the way a stream does: blanks skipped, trailing characters
// ignored ("800px" gives 800). A failed extraction is a start-up error.
void readInt(const char* argument, int& value, const char* errorLine) {
    std::stringstream stream(argument);
    stream >> value;
    if (stream.fail() || stream.bad()) {
        platform::fatalError(errorLine);
    }
}

} // namespace

DisplaySettings::DisplaySettings(int argc, const char* const* argv) {
    if (argc < 4) {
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
    if (!glfwInit()) {
        platform::fatalError("Failed to initialize GLFW");
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // Render targets, projection and text layout are sized once at start, so the window
    // keeps its size.
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);

    GLFWwindow* window = nullptr;
    // GLFW rejects a size that is not positive itself, but reports it on its error
    // channel; keep the console to our one line.
    if (width > 0 && height > 0) {
        if (fullscreen) {
            glfwWindowHint(GLFW_REFRESH_RATE, refreshRate);
            window =
                glfwCreateWindow(width, height, kWindowTitle, glfwGetPrimaryMonitor(), nullptr);
        } else {
            window = glfwCreateWindow(width, height, kWindowTitle, nullptr, nullptr);
        }
    }
    if (window == nullptr) {
        glfwTerminate();
        platform::fatalError("Failed to create window");
    }

    glfwMakeContextCurrent(window);
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        platform::fatalError("Failed to initialize GLEW");
    }
    return window;
}
