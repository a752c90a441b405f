#pragma once

#include "MeshData.h"

#include <functional>

namespace assets {

// The parametric shapes every model is built from. All are centred on the origin unless
// said otherwise; place them with MeshData::transform. Texture coordinates run once over
// each shape (u around, v from bottom to top) unless said otherwise.
class Shapes {
  public:
    using Path = std::function<glm::vec3(float t)>;
    using Profile = std::function<float(float t)>;

    // Ellipsoid with poles on the y axis.
    static MeshData ellipsoid(glm::vec3 radii, int segmentsU = 48, int segmentsV = 32);
    // Torus around the y axis: `major` radius to the tube's centre, `minor` tube radius.
    static MeshData torus(float major, float minor, int segmentsU = 64, int segmentsV = 32);
    // Surface of revolution about the y axis; `profile` gives (radius, y) for t in [0, 1],
    // running from bottom to top.
    static MeshData lathe(const std::function<glm::vec2(float t)>& profile, int segmentsU = 48,
                          int segmentsV = 32);
    // Round tube along `path`, radius `radius(t)`; v runs along the path, u around it.
    static MeshData tube(const Path& path, const Profile& radius, int segmentsU = 16,
                         int segmentsV = 48);
    // Flat parallelogram origin + u * sideU + v * sideV, facing sideU x sideV;
    // texture coordinates are in units of length times `uvPerUnit`.
    static MeshData quad(glm::vec3 origin, glm::vec3 sideU, glm::vec3 sideV, float uvPerUnit,
                         int segmentsU = 1, int segmentsV = 1);
    // Axis-aligned box with flat faces, texture coordinates in units of length times
    // `uvPerUnit`.
    static MeshData box(glm::vec3 min, glm::vec3 max, float uvPerUnit);
    // Upright cylinder from y0 to y1 with flat end caps; the sides take u around and v up.
    static MeshData cylinder(float radius, float y0, float y1, int segments = 32);
    // Flat round disc at height y facing up (or down), mapped from above.
    static MeshData disc(float radius, float y, bool facingUp, int segments = 32);
    // The translation that places a part at `position`, for MeshData::transform.
    static glm::mat4 at(glm::vec3 position);

    // A radius that rounds a tube's ends like half spheres over the given length of t.
    static float roundedEnds(float t, float radius, float endLength);
};

} // namespace assets
