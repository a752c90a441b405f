#pragma once

#include <functional>

struct GLFWwindow;

// Polls the windows' events until `done` holds; false when it never does (ten seconds).
bool waitFor(const std::function<bool()>& done);

// Resizes the window and waits until its framebuffer has the new size.
bool resizeWindow(GLFWwindow* window, int width, int height);
