#pragma once

#include "render/GlTypes.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "render/Vertex.h"

#include <string>
#include <vector>

namespace orvel {
namespace scene {
namespace mesh {

// One indexed triangle list on the GPU with the textures of its material. Owns its vertex
// array and buffers; shares its texture objects with the other meshes of its model. Every
// model program reads the vertex at the same explicit locations (0 position, 1 normal,
// 2 texCoords, 3 tangent), so one vertex array serves whichever program draws it.
class Mesh {
  public:
    static constexpr GLuint kPositionLocation = 0;
    static constexpr GLuint kNormalLocation = 1;
    static constexpr GLuint kTexCoordsLocation = 2;
    static constexpr GLuint kTangentLocation = 3;

    // Uploads the data at once; `shader` must read positions and normals (checkProgram).
    Mesh(Shader* shader, std::vector<Vertex> vertices, std::vector<GLuint> indices,
         std::vector<Texture> textures);
    virtual ~Mesh();

    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Binds the textures to units unit::kFirstMap.. under their "material." sampler names of
    // `shader`'s program, tells it where the specular mask is ("material.specularInAlpha":
    // 1 when the diffuse map's alpha holds it, else "material.specularLevel" is the specular
    // map's mean red, its value when it has one colour) and draws.
    void draw(Shader* shader);

    // Its diffuse texture has texels the programs cut out (worked out as it is built).
    bool hasCutOuts() const { return cutOuts; }
    // The corners of the box around its vertices, in its model's space (worked out as it is
    // built; both the origin when it has none).
    const glm::vec3& lowCorner() const { return low; }
    const glm::vec3& highCorner() const { return high; }

    // Ends the program with a line when `shader`'s program reads no position or no normal.
    static void checkProgram(Shader* shader);

    std::vector<Vertex> vertices;
    std::vector<GLuint> indices;
    std::vector<Texture> textures; // diffuse, then specular, then normal maps
    // The sampler uniform each texture feeds, e.g. "material.texture_normal1".
    std::vector<std::string> samplerNames;
    GLuint VAO = 0;
    GLuint VBO = 0;
    GLuint EBO = 0;

  private:
    bool cutOuts = false;
    bool specularInAlpha = false;
    float specularLevel = 0.0f; // no specular map: no highlight, as an empty unit samples
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};

    // Creates the buffers and the vertex array and records the attribute layout.
    void setupMesh();
    // Enables one float attribute of the vertex layout at `location`.
    static void enableAttribute(GLuint location, GLint components, size_t offset);
};

} // namespace mesh
} // namespace scene
} // namespace orvel
