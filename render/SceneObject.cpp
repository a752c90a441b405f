#include "render/SceneObject.h"

#include "render/Angles.h"
#include "render/RotationAxis.h"

#include "platform/PortableMath.h"

#include <glm/gtc/matrix_transform.hpp>

namespace orvel {
namespace scene {

namespace {
const glm::vec3 kVerticalAxis(0.0f, 1.0f, 0.0f);
const glm::vec3 kSideAxis(1.0f, 0.0f, 0.0f);

// `matrix` turned by `radians` about the unit vector `axis` in its own frame: glm::rotate's
// arithmetic, step for step, with sine and cosine that are the same on every build, so that
// the hero, whose every move is a turn and a step in its own frame, moves the same everywhere.
glm::mat4 turned(const glm::mat4& matrix, float radians, const glm::vec3& axis) {
    const float c = platform::portableCos(radians);
    const float s = platform::portableSin(radians);
    const glm::vec3 temp = (1.0f - c) * axis;

    glm::mat3 turn;
    turn[0][0] = c + temp[0] * axis[0];
    turn[0][1] = temp[0] * axis[1] + s * axis[2];
    turn[0][2] = temp[0] * axis[2] - s * axis[1];
    turn[1][0] = temp[1] * axis[0] - s * axis[2];
    turn[1][1] = c + temp[1] * axis[1];
    turn[1][2] = temp[1] * axis[2] + s * axis[0];
    turn[2][0] = temp[2] * axis[0] + s * axis[1];
    turn[2][1] = temp[2] * axis[1] - s * axis[0];
    turn[2][2] = c + temp[2] * axis[2];

    glm::mat4 result;
    result[0] = matrix[0] * turn[0][0] + matrix[1] * turn[0][1] + matrix[2] * turn[0][2];
    result[1] = matrix[0] * turn[1][0] + matrix[1] * turn[1][1] + matrix[2] * turn[1][2];
    result[2] = matrix[0] * turn[2][0] + matrix[1] * turn[2][1] + matrix[2] * turn[2][2];
    result[3] = matrix[3];
    return result;
}
} // namespace

SceneObject::SceneObject(const glm::mat4& modelMatrix, int objectType)
    : modelMatrix(modelMatrix), rotationMatrix(1.0f), radius(0.5f), height(2.0f),
      objectType(objectType), glow(false) {}

SceneObject::~SceneObject() = default;

void SceneObject::drawDepth(Shader* depth, Shader* /*cutOutDepth*/) {
    drawWithShader(depth);
}

void SceneObject::translate(glm::vec3 offset) {
    modelMatrix = glm::translate(modelMatrix, offset);
}

void SceneObject::rotate(int axis, const float& degrees) {
    const float radians = degrees * kDegreesToRadians;
    const glm::vec3 axisVector =
        (axis == axis::kVertical || axis == axis::kVerticalRight) ? kVerticalAxis : kSideAxis;
    modelMatrix = turned(modelMatrix, radians, axisVector);
    rotationMatrix = turned(rotationMatrix, radians, axisVector);
}

void SceneObject::scale(glm::vec3 factors) {
    modelMatrix = glm::scale(modelMatrix, factors);
}

} // namespace scene
} // namespace orvel
