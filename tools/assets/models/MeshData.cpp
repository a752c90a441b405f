#include "MeshData.h"

#include <algorithm>
#include <utility>

namespace assets {

namespace {

// Below this area a triangle is treated as collapsed.
constexpr float kMinimumArea = 1e-12f;
// A triangle whose height is below this share of its longest side is a sliver: the rows at
// the poles of a surface meet only up to rounding, and their slivers cover no pixel.
constexpr float kSliver = 1e-4f;

} // namespace

void MeshData::addTriangle(unsigned a, unsigned b, unsigned c) {
    const glm::vec3& pa = vertices[a].position;
    glm::vec3 cross = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    if (glm::dot(cross, cross) <= kMinimumArea * kMinimumArea) {
        return;
    }
    const glm::vec3& pb = vertices[b].position;
    const glm::vec3& pc = vertices[c].position;
    float longest = std::max({glm::distance(pa, pb), glm::distance(pb, pc), glm::distance(pc, pa)});
    // Twice the area is the longest side times the height over it.
    if (glm::length(cross) <= kSliver * longest * longest) {
        return;
    }
    // Wind the triangle to agree with the normals its corners carry.
    glm::vec3 normals = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(cross, normals) < 0.0f) {
        std::swap(b, c);
    }
    triangles.push_back({a, b, c});
}

void MeshData::append(const MeshData& other) {
    unsigned offset = static_cast<unsigned>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const glm::uvec3& t : other.triangles) {
        triangles.push_back(t + glm::uvec3(offset));
    }
}

MeshData& MeshData::transform(const glm::mat4& matrix) {
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (MeshVertex& v : vertices) {
        v.position = glm::vec3(matrix * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
    }
    if (glm::determinant(glm::mat3(matrix)) < 0.0f) {
        for (glm::uvec3& t : triangles) {
            std::swap(t.y, t.z);
        }
    }
    return *this;
}

MeshData& MeshData::flip() {
    for (MeshVertex& v : vertices) {
        v.normal = -v.normal;
    }
    for (glm::uvec3& t : triangles) {
        std::swap(t.y, t.z);
    }
    return *this;
}

MeshData& MeshData::scaleUv(glm::vec2 scale) {
    for (MeshVertex& v : vertices) {
        v.uv *= scale;
    }
    return *this;
}

Bounds MeshData::bounds() const {
    Bounds b;
    for (const MeshVertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

} // namespace assets
