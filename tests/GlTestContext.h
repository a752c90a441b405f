#pragma once

struct GLFWwindow;

// A hidden window with an OpenGL 3.3 core context made current and GLEW loaded, for tests
// that need real GL. One per test; terminates GLFW when destroyed.
class GlTestContext {
  public:
    explicit GlTestContext(int width = 320, int height = 240);
    ~GlTestContext();

    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    GLFWwindow* window = nullptr;
};
