// Lidorra with Sir Pelluric: entry point. Parses the command line, opens the window and
// runs the frame loop until Escape or the window is closed.

#include "app/DisplaySettings.h"
#include "app/Globals.h"
#include "audio/SoundHandler.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

namespace {

constexpr float kClearGrey = 0.1f;

bool escapePressed(GLFWwindow* window) {
    return glfwGetKey(window, GLFW_KEY_ESCAPE) == GLFW_PRESS;
}

} // namespace

int main(int argc, char** argv) {
    DisplaySettings* displaySettings = new DisplaySettings(argc, argv);
    GLFWwindow* window = displaySettings->createWindow();
    SoundHandler* soundHandler = new SoundHandler();

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClearColor(kClearGrey, kClearGrey, kClearGrey, 1.0f);
    int framebufferWidth = 0;
    int framebufferHeight = 0;
    glfwGetFramebufferSize(window, &framebufferWidth, &framebufferHeight);
    glViewport(0, 0, framebufferWidth, framebufferHeight);

    double previousTime = 0.0;
    if (!escapePressed(window)) {
        while (!glfwWindowShouldClose(window)) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            const double now = glfwGetTime();
            const double deltaTime = now - previousTime;
            previousTime = now;
            (void)deltaTime;

            glfwPollEvents();

            glfwSwapBuffers(window);
            if (escapePressed(window)) {
                break;
            }
        }
    }

    delete soundHandler;
    // Last: ends GLFW.
    delete displaySettings;
    return 0;
}
