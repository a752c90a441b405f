#include "world/HeroPose.h"

#include "render/Model.h"
#include "world/Hero.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

// A placement made of a move, a turn and an equal scale on every axis (as every placement of
// the cat is), `t` of the way from `from` to `to`.
glm::mat4 blendPlacement(const glm::mat4& from, const glm::mat4& to, float t) {
    const float fromScale = glm::length(glm::vec3(from[0]));
    const float toScale = glm::length(glm::vec3(to[0]));
    const glm::quat fromTurn = glm::quat_cast(glm::mat3(from) * (1.0f / fromScale));
    const glm::quat toTurn = glm::quat_cast(glm::mat3(to) * (1.0f / toScale));
    const glm::vec3 position = glm::mix(glm::vec3(from[3]), glm::vec3(to[3]), t);
    const float scale = glm::mix(fromScale, toScale, t);
    return glm::scale(glm::translate(glm::mat4(1.0f), position) *
                          glm::mat4_cast(glm::slerp(fromTurn, toTurn, t)),
                      glm::vec3(scale));
}

} // namespace

HeroPose HeroPose::of(const Hero& hero) {
    HeroPose pose;
    pose.body = hero.body->modelMatrix;
    pose.bodyRotation = hero.body->rotationMatrix;
    pose.tail = hero.tail->modelMatrix;
    return pose;
}

void HeroPose::applyTo(Hero& hero) const {
    hero.body->modelMatrix = body;
    hero.body->rotationMatrix = bodyRotation;
    hero.tail->modelMatrix = tail;
}

HeroPose HeroPose::between(const HeroPose& from, const HeroPose& to, float t) {
    if (from == to) {
        return to; // standing still: exactly the pose, not a rebuilt copy of it
    }
    HeroPose pose;
    pose.body = blendPlacement(from.body, to.body, t);
    pose.bodyRotation = blendPlacement(from.bodyRotation, to.bodyRotation, t);
    pose.tail = blendPlacement(from.tail, to.tail, t);
    return pose;
}

bool HeroPose::operator==(const HeroPose& other) const {
    return body == other.body && bodyRotation == other.bodyRotation && tail == other.tail;
}
