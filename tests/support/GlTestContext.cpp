/*
 * Ties one GLFW window and its OpenGL context to the life of an object: the constructor sets both
 * up or throws, and the destructor takes them down again.
 */
#include "GlTestContext.h"

#include "platform/GlHeaders.h"

#include <GLFW/glfw3.h>
#include <stdexcept>

GlTestContext::GlTestContext(int width, int height, bool visible) {
    if (!glfwInit()) {
        throw std::runtime_error("glfwInit failed (is there an X display?)");
    }
    // Hints apply to windows created after them, so all are set between glfwInit and
    // glfwCreateWindow.
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    window = glfwCreateWindow(width, height, "test", nullptr, nullptr);
    if (window == nullptr) {
        glfwTerminate();
        throw std::runtime_error("could not create a 3.3 core context");
    }
    // GLEW looks up its functions through the current context, so this must come before glewInit.
    glfwMakeContextCurrent(window);
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        throw std::runtime_error("glewInit failed");
    }
    glGetError(); // GLEW may leave GL_INVALID_ENUM behind on core contexts
}

GlTestContext::~GlTestContext() {
    glfwDestroyWindow(window);
    glfwTerminate();
}
