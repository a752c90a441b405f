#pragma once

#include <glm/glm.hpp>

namespace orvel {
namespace loop {

// One side of the viewing volume: a·x + b·y + c·z + d is positive on the inner side.
struct FrustumPlane {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
};

// Where a bounding sphere lies relative to the viewing volume.
enum class SphereTest { Outside, Intersecting, Inside };

// The six planes of the camera's viewing volume, for dropping objects that cannot be seen.
// Pure geometry: no GL.
class Frustum {
  public:
    // Storage order of `planes`.
    enum PlaneIndex { Top = 0, Bottom, Left, Right, Near, Far, PlaneCount };

    // Every plane is stored at one third of its true distance, so a sphere is only dropped
    // when it lies more than three of its radii outside: culling stays conservative for
    // objects whose radius underestimates their size.
    static constexpr float kPlaneScale = 0.33333334f;

    Frustum();
    virtual ~Frustum();

    Frustum(const Frustum&) = delete;
    Frustum& operator=(const Frustum&) = delete;

    // Takes the projection's vertical angle (degrees), aspect ratio and near/far distances.
    void setCameraInternals(float angle, float ratio, float nearDistance, float farDistance);
    // Rebuilds the six planes from the camera's position, the point it looks at and its up axis.
    void updatePlanes(glm::vec3 position, glm::vec3 target, glm::vec3 up);
    // Classifies a sphere (world centre, radius) against the stored planes.
    SphereTest containsSphere(glm::vec3 centre, float radius) const;

    FrustumPlane* planes[PlaneCount]; // owned
    float nearDistance;
    float farDistance;
    float ratio;
    float angle; // vertical, degrees
    float tanHalfAngle;
    float nearWidth;  // half width of the near rectangle
    float nearHeight; // half height of the near rectangle
    float farWidth;   // half width of the far rectangle
    float farHeight;  // half height of the far rectangle

  private:
    // Stores the plane through `point` with inward unit `normal`, scaled by kPlaneScale.
    void setPlane(PlaneIndex index, glm::vec3 normal, glm::vec3 point);
};

} // namespace loop
} // namespace orvel
