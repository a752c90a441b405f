/*
 * Derives a follow camera's placement from the hero's position and rotation, a pitch and a
 * distance, and inverts it into the view matrix. Changes to any of these reach the matrices only
 * at the next update.
 */
#include "view/Camera.h"

#include "render/Angles.h"
#include "render/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace orvel {
namespace scene {

namespace {
const float kHalfTurn = 3.1415927f; // radians
const float kStartDistance = 12.0f;
const float kStartPitch = -20.0f; // degrees, looking down
// The camera looks at a point one unit above the hero's origin before stepping back.
const float kLift = 1.0f;
const glm::vec3 kSideAxis(1.0f, 0.0f, 0.0f);
const glm::vec3 kUpAxis(0.0f, 1.0f, 0.0f);
const glm::mat4 kIdentity(1.0f);
} // namespace

Camera::Camera(Model* hero)
    : viewMatrix(1.0f), hero(hero), distance(kStartDistance), pitch(kStartPitch),
      pitchRotation(glm::rotate(kIdentity, kStartPitch * kDegreesToRadians, kSideAxis)),
      attached(true), cameraMatrix(1.0f), heroRotation(1.0f), target(0.0f, 0.0f, 0.0f) {
    // Already reads the hero, since the camera starts attached, so the pointer must be valid here.
    update();
}

Camera::~Camera() = default;

void Camera::followHero() {
    target = hero->position();
    heroRotation = hero->rotationMatrix;
}

void Camera::update() {
    if (attached) {
        followHero();
    }
    // Applied right to left: step back and up, tilt, turn half round, then take on the hero's
    // rotation and position. An unrotated hero at the origin puts the starting camera near (0,
    // 5.04, -10.93).
    cameraMatrix = glm::translate(kIdentity, target) * heroRotation *
                   glm::rotate(kIdentity, kHalfTurn, kUpAxis) * pitchRotation *
                   glm::translate(kIdentity, glm::vec3(0.0f, kLift, distance));
    viewMatrix = glm::inverse(cameraMatrix);
}

void Camera::addPitch(float degrees) {
    pitch += degrees;
    // Rebuilt from the summed angle, so rounding errors do not build up in the matrix.
    pitchRotation = glm::rotate(kIdentity, pitch * kDegreesToRadians, kSideAxis);
}

glm::vec3 Camera::upVector() const {
    const glm::mat4 above = cameraMatrix * glm::translate(kIdentity, kUpAxis);
    const glm::vec3 d = glm::vec3(above[3]) - glm::vec3(cameraMatrix[3]);
    return d * (1.0f / glm::length(d));
}

} // namespace scene
} // namespace orvel
