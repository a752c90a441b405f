/*
 * Evaluates a smooth curve through given points, each span blended from its two ends and their
 * outer neighbours.
 */
#include "Curve.h"

#include <algorithm>
#include <cmath>

namespace assets {

// Needs at least two points, since both ends are extrapolated from their neighbour.
Curve::Curve(std::vector<glm::vec3> points) {
    size_t n = points.size();
    points_.reserve(n + 2);
    points_.push_back(2.0f * points[0] - points[1]);
    points_.insert(points_.end(), points.begin(), points.end());
    points_.push_back(2.0f * points[n - 1] - points[n - 2]);
}

glm::vec3 Curve::point(float t) const {
    int spans = static_cast<int>(points_.size()) - 3;
    float x = t * spans;
    // With six points, t = 1 gives x = 5; clamping to span 4 makes s = 1, the last point.
    int span = std::clamp(static_cast<int>(std::floor(x)), 0, spans - 1);
    float s = x - span;
    const glm::vec3& p0 = points_[span];
    const glm::vec3& p1 = points_[span + 1];
    const glm::vec3& p2 = points_[span + 2];
    const glm::vec3& p3 = points_[span + 3];
    float s2 = s * s, s3 = s2 * s;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * s3);
}

} // namespace assets
