#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>
#include <string>
#include <vector>

// A model file loaded the way the game loads it (Assimp with the game's flags, textures
// from the model's folder), uploaded for the preview renderer.
class PreviewModel {
  public:
    struct Part {
        GLuint vao = 0;
        GLuint buffers[2] = {0, 0};
        GLsizei indexCount = 0;
        GLuint diffuse = 0; // texture, 0 when the material names none
        GLuint normal = 0;  // tangent-space normal map, 0 when none
    };

    // Loads `path`; throws std::runtime_error when Assimp cannot import it.
    explicit PreviewModel(const std::string& path);
    ~PreviewModel();
    PreviewModel(const PreviewModel&) = delete;
    PreviewModel& operator=(const PreviewModel&) = delete;

    std::vector<Part> parts;
    glm::vec3 boundsMin{1e30f};
    glm::vec3 boundsMax{-1e30f};

  private:
    GLuint texture(const std::string& file);
    std::vector<std::pair<std::string, GLuint>> textures_;
};
