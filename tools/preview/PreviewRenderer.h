#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>
#include <string>

struct GLFWwindow;
class PreviewModel;

// Draws models with a plain lit, textured (and normal-mapped) shader over the game's sky
// box into an off-screen image, and writes that image as a PNG.
class PreviewRenderer {
  public:
    // Opens a hidden 3.3 core window (needs an X display, e.g. Xvfb) and an off-screen
    // target of the given size; `skyFolder` holds the six clouds_*.tga faces.
    PreviewRenderer(int width, int height, const std::string& skyFolder);
    ~PreviewRenderer();
    PreviewRenderer(const PreviewRenderer&) = delete;
    PreviewRenderer& operator=(const PreviewRenderer&) = delete;

    // Starts a view in the pixel rectangle (x, 0, w, height) and draws the sky into it.
    void beginView(int x, int w, const glm::mat4& view, const glm::mat4& projection);
    void draw(const PreviewModel& model, const glm::mat4& modelMatrix);
    // Writes the whole image; throws std::runtime_error on failure.
    void save(const std::string& path) const;

  private:
    void buildPrograms();
    void loadSky(const std::string& folder);

    int width_;
    int height_;
    GLFWwindow* window_ = nullptr;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    GLuint program_ = 0, skyProgram_ = 0, skyTexture_ = 0, emptyVao_ = 0;
    glm::mat4 view_{1.0f}, projection_{1.0f};
};
