#pragma once

#include <functional>
#include <string>

struct GLFWwindow;

// Polls the windows' events until `done` holds; false when it never does (ten seconds).
bool waitFor(const std::function<bool()>& done);

// Resizes the window and waits until its framebuffer has the new size.
bool resizeWindow(GLFWwindow* window, int width, int height);

// Asks the X window `window` (its id as xdotool gives it, of any program) to close, as a
// window manager's close button does. False when the request could not be sent.
bool askToClose(const std::string& window);
