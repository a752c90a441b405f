/*
 * Builds six inward-facing planes from a camera and sorts spheres against them. The projection's
 * sizes must be set before the planes are built, since the plane points come from them, and a
 * change to either the sizes or the camera needs updatePlanes again. Until then the planes are all
 * zero and a sphere of positive radius counts as intersecting.
 */
#include "passes/Frustum.h"

#include <cmath>

namespace orvel {
namespace loop {

namespace {
constexpr float kPi = 3.14159265358979f;
}

Frustum::Frustum()
    : nearDistance(0.0f), farDistance(0.0f), ratio(0.0f), angle(0.0f), tanHalfAngle(0.0f),
      nearWidth(0.0f), nearHeight(0.0f), farWidth(0.0f), farHeight(0.0f) {
    for (FrustumPlane*& plane : planes) {
        plane = new FrustumPlane();
    }
}

Frustum::~Frustum() {
    for (FrustumPlane*& plane : planes) {
        delete plane; // the six planes are held by pointer, each made with the frustum
        plane = nullptr;
    }
}

void Frustum::setCameraInternals(float angle, float ratio, float nearDistance, float farDistance) {
    this->angle = angle;
    this->ratio = ratio;
    this->nearDistance = nearDistance;
    this->farDistance = farDistance;

    // Halves the angle and turns it to radians at once: 90 degrees gives 0.785, whose tangent 1
    // makes nearHeight equal nearDistance.
    const float halfAngleRadians = angle * kPi / 360.0f;
    tanHalfAngle = static_cast<float>(std::tan(static_cast<double>(halfAngleRadians)));
    nearHeight = tanHalfAngle * nearDistance;
    farHeight = tanHalfAngle * farDistance;
    nearWidth = nearHeight * ratio;
    farWidth = farHeight * ratio;
}

void Frustum::updatePlanes(glm::vec3 position, glm::vec3 target, glm::vec3 up) {
    // The target must differ from the position, and `up` must not be parallel to the view, or
    // normalize divides by zero.
    const glm::vec3 z = glm::normalize(position - target); // camera's backward axis
    const glm::vec3 x = glm::normalize(glm::cross(up, z));
    const glm::vec3 y = glm::cross(z, x);
    const glm::vec3 nearCentre = position - z * nearDistance;
    const glm::vec3 farCentre = position - z * farDistance;

    setPlane(Near, -z, nearCentre);
    setPlane(Far, z, farCentre);

    glm::vec3 point = nearCentre + y * nearHeight;
    // The edge ray crossed with a camera axis gives a unit normal; the operand order, swapped for
    // the opposite side, keeps it pointing inwards.
    setPlane(Top, glm::cross(glm::normalize(point - position), x), point);
    point = nearCentre - y * nearHeight;
    setPlane(Bottom, glm::cross(x, glm::normalize(point - position)), point);
    point = nearCentre - x * nearWidth;
    setPlane(Left, glm::cross(glm::normalize(point - position), y), point);
    point = nearCentre + x * nearWidth;
    setPlane(Right, glm::cross(y, glm::normalize(point - position)), point);
}

SphereTest Frustum::containsSphere(glm::vec3 centre, float radius) const {
    SphereTest result = SphereTest::Inside;
    for (const FrustumPlane* plane : planes) {
        const float distance =
            plane->a * centre.x + plane->b * centre.y + plane->c * centre.z + plane->d;
        // With radius 2, a centre 5 units outside gives about -1.67 and is kept; one 7 outside
        // gives -2.33 and is dropped.
        if (distance < -radius) {
            return SphereTest::Outside;
        }
        if (distance < radius) {
            // No return here, as a later plane may still put the sphere outside.
            result = SphereTest::Intersecting;
        }
    }
    return result;
}

void Frustum::setPlane(PlaneIndex index, glm::vec3 normal, glm::vec3 point) {
    FrustumPlane* plane = planes[index];
    plane->a = normal.x * kPlaneScale;
    plane->b = normal.y * kPlaneScale;
    plane->c = normal.z * kPlaneScale;
    plane->d = -glm::dot(normal, point) * kPlaneScale;
}

} // namespace loop
} // namespace orvel
