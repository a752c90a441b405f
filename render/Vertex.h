#pragma once

#include <glm/glm.hpp>

namespace orvel {
namespace scene {
namespace mesh {

// One vertex as the GPU reads it: 44 bytes of tightly packed floats, fed to the attributes
// "position", "normal", "texCoords" and "tangent".
struct Vertex {
    glm::vec3 position;  // byte offset 0
    glm::vec3 normal;    // byte offset 12
    glm::vec2 texCoords; // byte offset 24
    glm::vec3 tangent;   // byte offset 32
};

static_assert(sizeof(Vertex) == 44, "the vertex buffer layout is 44 bytes per vertex");

} // namespace mesh
} // namespace scene
} // namespace orvel
