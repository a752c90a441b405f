/*
 * Drives windows for tests from outside their own code. Resizing goes through GLFW and then pumps
 * events until the framebuffer agrees, while a close request travels over a separate X connection,
 * so it can reach another program's window. Sending that request does not wait for the window to
 * go.
 */
#include "WindowEvents.h"

#include <GLFW/glfw3.h>
#include <chrono>

// Last, and in the last file of the tests' units: Xlib's macros (None, Bool, Status) would
// reach every header and file after it.
#include <X11/Xlib.h>

bool waitFor(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        // The short timeout gets `done` asked again even when no event arrives.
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

bool askToClose(const std::string& window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Closing the connection also flushes it, so the queued event leaves Xlib's buffer.
    XCloseDisplay(display);
    return sent != 0;
}
