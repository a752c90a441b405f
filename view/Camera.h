#pragma once

#include <glm/glm.hpp>

namespace orvel {
namespace scene {

class Model;

// The third-person camera behind and above the hero, looking along its heading and tilted
// down. Attached it re-reads the hero at every update; detached it keeps the last reading
// while pitch and distance still act.
class Camera {
  public:
    // Builds both matrices for the hero's current placement at once.
    explicit Camera(Model* hero);
    virtual ~Camera();

    // Recomputes `cameraMatrix` and `viewMatrix` (following the hero when attached).
    virtual void update();
    // Copies the hero's position into `target` and its rotations into `heroRotation`.
    void followHero();
    // Tilts the camera by `degrees` about its own X axis (negative looks down); unlimited.
    void addPitch(float degrees);
    // The camera's up direction in world space, unit length.
    glm::vec3 upVector() const;

    glm::mat4 viewMatrix;    // inverse of cameraMatrix: the view matrix of every pass
    Model* hero;             // not owned; the hero's body
    float distance;          // how far back along the tilted +Z axis, world units
    float pitch;             // degrees about the camera's X axis
    glm::mat4 pitchRotation; // rotation of the identity by `pitch` about X
    bool attached;           // follow the hero at each update
    glm::mat4 cameraMatrix;  // camera to world; its translation column is the position
    glm::mat4 heroRotation;  // the hero's rotationMatrix as last read
    glm::vec3 target;        // the hero's position as last read
};

} // namespace scene
} // namespace orvel
