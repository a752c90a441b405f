#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace assets {

// One corner of a triangle as the OBJ file stores it.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal; // unit length, pointing out of the surface
    glm::vec2 uv;     // texture coordinates, v = 0 at the image's bottom row
};

// Axis-aligned box around a set of points.
struct Bounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};
};

// An indexed triangle list. Triangles are wound counter-clockwise seen from the side
// their normals point to, so back-face culling keeps the outside.
class MeshData {
  public:
    std::vector<MeshVertex> vertices;
    std::vector<glm::uvec3> triangles;

    // Adds a triangle unless it has no area or is a mere sliver (rows meeting at the poles
    // of a surface).
    void addTriangle(unsigned a, unsigned b, unsigned c);
    // Appends the vertices and triangles of `other`.
    void append(const MeshData& other);
    // Moves every vertex by `matrix` (normals by its inverse transpose); a mirroring
    // matrix also reverses the winding.
    MeshData& transform(const glm::mat4& matrix);
    // Points every normal the other way and reverses the winding.
    MeshData& flip();
    // Multiplies the texture coordinates by `scale`.
    MeshData& scaleUv(glm::vec2 scale);
    Bounds bounds() const;
};

} // namespace assets
