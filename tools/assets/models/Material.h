#pragma once

#include <glm/glm.hpp>
#include <string>

namespace assets {

// One entry of an MTL file: colours for programs that read them, and the texture files
// (names relative to the model's folder) for those that sample maps.
struct Material {
    std::string name;
    glm::vec3 diffuse{0.8f};  // Kd
    glm::vec3 specular{0.3f}; // Ks
    float shininess = 40.0f;  // Ns
    std::string diffuseMap;   // map_Kd
    std::string specularMap;  // map_Ks, empty for none
    std::string normalMap;    // map_Bump: a tangent-space normal map, empty for none
};

} // namespace assets
