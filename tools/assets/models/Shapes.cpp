/*
 * Builds each shape by handing a function of (u, v) to SurfaceGrid::build, which samples the
 * points and derives the normals from the same function. Parameter directions are chosen so that u
 * crossed with v points outwards, which is why the round shapes negate z; disc is the exception
 * and sets its normals itself. Box and cylinder are assembled from quad, lathe and disc, whose
 * separate vertices keep the edges sharp. A tube first computes frames along its path, then places
 * every ring of points in a frame blended from them.
 */
#include "Shapes.h"

#include "SurfaceGrid.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace assets {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.28318531f;

// Frames carried along a path without twisting (parallel transport), sampled evenly.
struct TubeFrames {
    std::vector<glm::vec3> normals;
    std::vector<glm::vec3> binormals;

    // Stores samples + 1 frames, so both ends of the path have one; samples must be at least 1.
    TubeFrames(const Shapes::Path& path, int samples) {
        glm::vec3 previousTangent = tangent(path, 0.0f);
        glm::vec3 normal = perpendicular(previousTangent);
        for (int i = 0; i <= samples; ++i) {
            float t = static_cast<float>(i) / samples;
            glm::vec3 tangentHere = tangent(path, t);
            glm::vec3 axis = glm::cross(previousTangent, tangentHere);
            // Where the path runs straight the cross product vanishes and has no direction to
            // normalise, so the normal is carried over unturned.
            if (glm::length(axis) > 1e-6f) {
                float angle =
                    std::acos(glm::clamp(glm::dot(previousTangent, tangentHere), -1.0f, 1.0f));
                normal = rotate(normal, glm::normalize(axis), angle);
            }
            // Removes the small part along the tangent that rounding leaves behind, which would
            // otherwise build up over the samples and tilt the rings.
            normal = glm::normalize(normal - tangentHere * glm::dot(normal, tangentHere));
            normals.push_back(normal);
            binormals.push_back(glm::cross(tangentHere, normal));
            previousTangent = tangentHere;
        }
    }

    // Central difference, so the path is also evaluated slightly outside [0, 1], from -0.001 to
    // 1.001. It must keep moving there, or the difference is zero and cannot be normalised.
    static glm::vec3 tangent(const Shapes::Path& path, float t) {
        return glm::normalize(path(t + 1e-3f) - path(t - 1e-3f));
    }
    static glm::vec3 perpendicular(glm::vec3 t) {
        // The helper must not be parallel to t, or the cross product is zero; a steep tangent
        // therefore switches from y to x. The double cross product leaves the part of the helper
        // at right angles to t.
        glm::vec3 helper = std::abs(t.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        return glm::normalize(glm::cross(glm::cross(t, helper), t));
    }
    // Rodrigues' rotation formula; the axis must have unit length.
    static glm::vec3 rotate(glm::vec3 v, glm::vec3 axis, float angle) {
        return v * std::cos(angle) + glm::cross(axis, v) * std::sin(angle) +
               axis * glm::dot(axis, v) * (1.0f - std::cos(angle));
    }
    // Frame at t, blended between the two nearest samples.
    void at(float t, glm::vec3& n, glm::vec3& b) const {
        int last = static_cast<int>(normals.size()) - 1;
        float x = std::clamp(t, 0.0f, 1.0f) * last;
        // Capping i keeps i + 1 inside the arrays at the far end: with 256 steps, t = 1 gives x =
        // 256, i = 255 and s = 1, the last frame.
        int i = std::min(static_cast<int>(x), last - 1);
        float s = x - i;
        n = glm::normalize(glm::mix(normals[i], normals[i + 1], s));
        b = glm::normalize(glm::mix(binormals[i], binormals[i + 1], s));
    }
};

} // namespace

MeshData Shapes::ellipsoid(glm::vec3 radii, int segmentsU, int segmentsV) {
    auto f = [radii](float u, float v) {
        float theta = kTwoPi * u, phi = kPi * (v - 0.5f);
        return radii * glm::vec3(std::cos(phi) * std::cos(theta), std::sin(phi),
                                 -std::cos(phi) * std::sin(theta));
    };
    return SurfaceGrid::build(f, segmentsU, segmentsV);
}

MeshData Shapes::torus(float major, float minor, int segmentsU, int segmentsV) {
    auto f = [major, minor](float u, float v) {
        // v = 0 gives phi = -pi, where ring is major - minor, so the texture seam runs around the
        // hole.
        float theta = kTwoPi * u, phi = kTwoPi * v - kPi;
        float ring = major + minor * std::cos(phi);
        return glm::vec3(ring * std::cos(theta), minor * std::sin(phi), -ring * std::sin(theta));
    };
    return SurfaceGrid::build(f, segmentsU, segmentsV);
}

// A profile running from top to bottom would turn the normals inwards.
MeshData Shapes::lathe(const std::function<glm::vec2(float)>& profile, int segmentsU,
                       int segmentsV) {
    auto f = [&profile](float u, float v) {
        glm::vec2 ry = profile(v);
        float theta = kTwoPi * u;
        return glm::vec3(ry.x * std::cos(theta), ry.y, -ry.x * std::sin(theta));
    };
    return SurfaceGrid::build(f, segmentsU, segmentsV);
}

MeshData Shapes::tube(const Path& path, const Profile& radius, int segmentsU, int segmentsV) {
    TubeFrames frames(path, 256);
    auto f = [&](float u, float v) {
        glm::vec3 n, b;
        frames.at(v, n, b);
        float theta = kTwoPi * u;
        return path(v) + radius(v) * (std::cos(theta) * n + std::sin(theta) * b);
    };
    return SurfaceGrid::build(f, segmentsU, segmentsV);
}

MeshData Shapes::quad(glm::vec3 origin, glm::vec3 sideU, glm::vec3 sideV, float uvPerUnit,
                      int segmentsU, int segmentsV) {
    auto f = [=](float u, float v) { return origin + u * sideU + v * sideV; };
    glm::vec2 uvScale(glm::length(sideU) * uvPerUnit, glm::length(sideV) * uvPerUnit);
    return SurfaceGrid::build(f, segmentsU, segmentsV, uvScale);
}

MeshData Shapes::box(glm::vec3 min, glm::vec3 max, float uvPerUnit) {
    glm::vec3 d = max - min;
    MeshData mesh;
    mesh.append(quad({max.x, min.y, max.z}, {0, 0, -d.z}, {0, d.y, 0}, uvPerUnit));
    mesh.append(quad({min.x, min.y, min.z}, {0, 0, d.z}, {0, d.y, 0}, uvPerUnit));
    mesh.append(quad({min.x, min.y, max.z}, {d.x, 0, 0}, {0, d.y, 0}, uvPerUnit));
    mesh.append(quad({max.x, min.y, min.z}, {-d.x, 0, 0}, {0, d.y, 0}, uvPerUnit));
    mesh.append(quad({min.x, max.y, max.z}, {d.x, 0, 0}, {0, 0, -d.z}, uvPerUnit));
    mesh.append(quad({min.x, min.y, min.z}, {d.x, 0, 0}, {0, 0, d.z}, uvPerUnit));
    return mesh;
}

MeshData Shapes::cylinder(float radius, float y0, float y1, int segments) {
    MeshData mesh =
        lathe([=](float t) { return glm::vec2(radius, y0 + (y1 - y0) * t); }, segments, 1);
    mesh.append(disc(radius, y1, true, segments));
    mesh.append(disc(radius, y0, false, segments));
    return mesh;
}

glm::mat4 Shapes::at(glm::vec3 position) {
    return glm::translate(glm::mat4(1.0f), position);
}

MeshData Shapes::disc(float radius, float y, bool facingUp, int segments) {
    auto f = [=](float u, float v) {
        float theta = kTwoPi * u;
        return glm::vec3(radius * v * std::cos(theta), y, -radius * v * std::sin(theta));
    };
    // The centre is the row v = 0 and the rim v = 1. This parametrisation faces down by itself, so
    // the normals are overwritten below for either direction.
    MeshData mesh = SurfaceGrid::build(f, segments, 1);
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.normal = glm::vec3(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
        // Maps the disc's bounding square to [0, 1]: x = -radius gives 0 and x = radius gives 1.
        vertex.uv = glm::vec2(vertex.position.x, -vertex.position.z) / (2.0f * radius) + 0.5f;
    }
    // The triangles are added again once the vertices hold their final normals; the vertex order
    // is unchanged, so the old indices still fit.
    MeshData wound;
    wound.vertices = mesh.vertices;
    for (const glm::uvec3& t : mesh.triangles) {
        wound.addTriangle(t.x, t.y, t.z);
    }
    return wound;
}

float Shapes::roundedEnds(float t, float radius, float endLength) {
    float fromEnd = std::min(t, 1.0f - t);
    if (fromEnd >= endLength) {
        return radius;
    }
    // x runs from 0 where the rounding begins to 1 at the tip, tracing a quarter circle: halfway,
    // x = 0.5 gives 0.866 of the radius. The clamp covers a t just outside [0, 1], which the
    // normal's differences ask for.
    float x = 1.0f - std::max(fromEnd, 0.0f) / endLength;
    return radius * std::sqrt(std::max(0.0f, 1.0f - x * x));
}

} // namespace assets
