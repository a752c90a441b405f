#pragma once

#include "render/GlTypes.h"

#include <glm/vec4.hpp>
#include <string>

namespace orvel {
namespace scene {
namespace mesh {

// One 2D texture a mesh samples. Copies share the GL texture; only the record is copied.
struct Texture {
    GLuint id;           // GL texture name, owned by the model data that created it
    std::string type;    // "texture_diffuse", "texture_specular" or "texture_normal"
    std::string path;    // file name as the material gives it; key of the model's texture cache
    bool cutOut = false; // some texels are transparent enough to be left out (see Mesh::draw)
    // The mean colour of its image (0 to 1 a channel), and whether every texel has it.
    glm::vec4 meanColour{0.0f};
    bool oneColour = false;
    // A diffuse map of an opaque surface that carries the material's specular mask in its
    // alpha (made by maskedTextureFromFiles for programs that read it there).
    bool specularInAlpha = false;
};

} // namespace mesh
} // namespace scene
} // namespace orvel
