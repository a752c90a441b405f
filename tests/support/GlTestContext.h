#pragma once

struct GLFWwindow;

// A window (hidden unless asked) with an OpenGL 3.3 core context made current and GLEW loaded, for
// tests that need real GL. One per test; terminates GLFW when destroyed.
class GlTestContext {
  public:
    // A visible window can take keyboard focus (for tests that type with xdotool).
    explicit GlTestContext(int width = 320, int height = 240, bool visible = false);
    ~GlTestContext();

    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    GLFWwindow* window = nullptr;
};
