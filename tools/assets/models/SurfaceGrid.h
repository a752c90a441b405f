#pragma once

#include "MeshData.h"

#include <functional>

namespace assets {

// Turns a parametric surface P(u, v), u and v in [0, 1], into a grid of triangles.
// Normals come from the surface itself (the cross product of its two tangents, found by
// central differences), so every shape gets smooth normals without welding seams.
// The normal is dP/du x dP/dv: shapes choose their parameter directions to point it out.
class SurfaceGrid {
  public:
    using Function = std::function<glm::vec3(float u, float v)>;

    // Samples `f` on (segmentsU + 1) x (segmentsV + 1) points; texture coordinates are
    // (u, v) times `uvScale`.
    static MeshData build(const Function& f, int segmentsU, int segmentsV,
                          glm::vec2 uvScale = glm::vec2(1.0f));
    // The unit normal of `f` at (u, v); at a collapsed point (a pole) the normal of a
    // point just beside it.
    static glm::vec3 normalAt(const Function& f, float u, float v);
};

} // namespace assets
