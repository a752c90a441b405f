#include "render/SceneObject.h"

#include "render/Angles.h"
#include "render/RotationAxis.h"

#include <glm/gtc/matrix_transform.hpp>

namespace orvel {
namespace scene {

namespace {
const glm::vec3 kVerticalAxis(0.0f, 1.0f, 0.0f);
const glm::vec3 kSideAxis(1.0f, 0.0f, 0.0f);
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
    modelMatrix = glm::rotate(modelMatrix, radians, axisVector);
    rotationMatrix = glm::rotate(rotationMatrix, radians, axisVector);
}

void SceneObject::scale(glm::vec3 factors) {
    modelMatrix = glm::scale(modelMatrix, factors);
}

} // namespace scene
} // namespace orvel
