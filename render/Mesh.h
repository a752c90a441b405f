#pragma once

#include "render/Shader.h"
#include "render/Texture.h"
#include "render/Vertex.h"

#include <GL/glew.h>
#include <vector>

namespace orvel {
namespace scene {
namespace mesh {

// One indexed triangle list on the GPU with the textures of its material. Owns its vertex
// array and buffers; shares its texture objects with the other meshes of its model.
class Mesh {
  public:
    // Uploads the data at once; the attribute locations are taken from `shader`.
    Mesh(Shader* shader, std::vector<Vertex> vertices, std::vector<GLuint> indices,
         std::vector<Texture> textures);
    virtual ~Mesh();

    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Binds the textures to units 0.. under their "material." sampler names and draws.
    void draw();

    std::vector<Vertex> vertices;
    std::vector<GLuint> indices;
    std::vector<Texture> textures; // diffuse, then specular, then normal maps
    GLuint VAO = 0;
    GLuint VBO = 0;
    GLuint EBO = 0;
    Shader* shader; // not owned; the model swaps it for substitute draws

  private:
    // Creates the buffers and the vertex array and records the attribute layout.
    void setupMesh();
    // Enables one float attribute of the vertex layout; returns false if the program lacks it.
    bool enableAttribute(const char* name, GLint components, size_t offset);
};

} // namespace mesh
} // namespace scene
} // namespace orvel
