/*
 * Samples a surface function on a regular grid and joins neighbouring points into two triangles
 * per cell. Each vertex normal comes from further calls of the function around that point, so it
 * must also accept parameters slightly outside [0, 1]. Both segment counts must be at least 1.
 */
#include "SurfaceGrid.h"

namespace assets {

namespace {

// Parameter step of the central differences.
constexpr float kStep = 1e-4f;
// How far a normal is looked for beside a collapsed point, in parameter units.
constexpr float kNudge = 2e-3f;

glm::vec3 rawNormal(const SurfaceGrid::Function& f, float u, float v) {
    glm::vec3 du = f(u + kStep, v) - f(u - kStep, v);
    glm::vec3 dv = f(u, v + kStep) - f(u, v - kStep);
    glm::vec3 n = glm::cross(du, dv);
    float scale = glm::dot(du, du) + glm::dot(dv, dv);
    // The test is relative to the tangents' lengths, so tiny shapes pass too; a zero vector tells
    // normalAt that no direction was found.
    if (scale <= 0.0f || glm::dot(n, n) < 1e-10f * scale * scale) {
        return glm::vec3(0.0f);
    }
    return glm::normalize(n);
}

} // namespace

glm::vec3 SurfaceGrid::normalAt(const Function& f, float u, float v) {
    glm::vec3 n = rawNormal(f, u, v);
    if (n != glm::vec3(0.0f)) {
        return n;
    }
    // Stepping towards the middle stays inside the surface: v = 1 becomes 0.998.
    float towardsMiddleV = v < 0.5f ? kNudge : -kNudge;
    n = rawNormal(f, u, v + towardsMiddleV);
    if (n != glm::vec3(0.0f)) {
        return n;
    }
    float towardsMiddleU = u < 0.5f ? kNudge : -kNudge;
    n = rawNormal(f, u + towardsMiddleU, v + towardsMiddleV);
    return n != glm::vec3(0.0f) ? n : glm::vec3(0.0f, 1.0f, 0.0f);
}

MeshData SurfaceGrid::build(const Function& f, int segmentsU, int segmentsV, glm::vec2 uvScale) {
    MeshData mesh;
    for (int j = 0; j <= segmentsV; ++j) {
        float v = static_cast<float>(j) / segmentsV;
        for (int i = 0; i <= segmentsU; ++i) {
            float u = static_cast<float>(i) / segmentsU;
            mesh.vertices.push_back({f(u, v), normalAt(f, u, v), glm::vec2(u, v) * uvScale});
        }
    }
    unsigned row = static_cast<unsigned>(segmentsU + 1);
    for (int j = 0; j < segmentsV; ++j) {
        for (int i = 0; i < segmentsU; ++i) {
            // With segmentsU = 2 a row holds 3 vertices, so the first cell of row 1 has a = 3, b =
            // 4, c = 6, d = 7.
            unsigned a = j * row + i, b = a + 1, c = a + row, d = c + 1;
            mesh.addTriangle(a, b, d);
            mesh.addTriangle(a, d, c);
        }
    }
    return mesh;
}

} // namespace assets
