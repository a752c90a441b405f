/*
 * Uses the window's current monitor as the only record of its mode, so the saved rectangle is read
 * just when leaving full screen and written just before entering it.
 */
#include "view/FullScreenToggle.h"

#include "platform/MonitorChoice.h"

#include <GLFW/glfw3.h>
#include <optional>
#include <vector>

void FullScreenToggle::toggle(GLFWwindow* window) {
    if (glfwGetWindowMonitor(window) != nullptr) {
        glfwSetWindowMonitor(window, nullptr, windowedX, windowedY, windowedWidth, windowedHeight,
                             0);
        return;
    }
    glfwGetWindowPos(window, &windowedX, &windowedY);
    glfwGetWindowSize(window, &windowedWidth, &windowedHeight);
    // The monitor that holds the largest part of the window, among those with a mode.
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    std::vector<GLFWmonitor*> candidates;
    std::vector<platform::MonitorChoice::Area> areas;
    for (int i = 0; i < count; ++i) {
        const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
        // Skipping the monitor in both lists keeps them parallel, so the index chosen from the
        // areas also fits the candidates.
        if (mode == nullptr) {
            continue;
        }
        platform::MonitorChoice::Area area{0, 0, mode->width, mode->height};
        glfwGetMonitorPos(monitors[i], &area.x, &area.y);
        candidates.push_back(monitors[i]);
        areas.push_back(area);
    }
    const std::optional<std::size_t> chosen = platform::MonitorChoice::holding(
        {windowedX, windowedY, windowedWidth, windowedHeight}, areas);
    // Without a choice the primary monitor is used; if there is none, or it has no mode, the
    // window stays as it is.
    GLFWmonitor* best = chosen ? candidates[*chosen] : glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = best != nullptr ? glfwGetVideoMode(best) : nullptr;
    if (mode != nullptr) {
        glfwSetWindowMonitor(window, best, 0, 0, mode->width, mode->height, mode->refreshRate);
    }
}
