#pragma once

#include <glm/glm.hpp>

class ShaderManager;

namespace orvel {
namespace scene {

// What every program learns of the frame: the camera's matrices and place, the lamp and the
// shadow map's projection, set alike in each program that declares them. Filled by the loop
// whenever the camera moves and uploaded in one go.
struct FrameUniforms {
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::mat4 cameraToWorld{1.0f};     // the inverse of the view matrix
    glm::mat4 skyViewProjection{1.0f}; // the camera's turn alone: the sky never comes nearer
    glm::mat4 lightSpaceMatrix{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 eyeDirection{0.0f}; // from the camera's target to the camera
    glm::vec3 lampPosition{0.0f};
    glm::vec3 lightDirection{0.0f};
    glm::vec3 lightColor{0.0f};
    float waterTime = 0.0f; // the phase of the water's waves

    // Sets each value in every program of `shaders` that has it (the sky box's view and
    // projection in the program "SkyBox", the time in "Water"); leaves the last one in use.
    void uploadTo(ShaderManager& shaders) const;
};

} // namespace scene
} // namespace orvel
