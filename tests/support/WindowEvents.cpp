#include "WindowEvents.h"

#include <GLFW/glfw3.h>
#include <chrono>

bool waitFor(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        glfwWaitEventsTimeout(0.05);
    }
    return true;
}

bool resizeWindow(GLFWwindow* window, int width, int height) {
    glfwSetWindowSize(window, width, height);
    return waitFor([&] {
        int w = 0;
        int h = 0;
        glfwGetFramebufferSize(window, &w, &h);
        return w == width && h == height;
    });
}
