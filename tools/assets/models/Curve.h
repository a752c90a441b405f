#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace assets {

// A smooth Catmull-Rom spline through control points, parameter t in [0, 1] spread evenly
// over the spans. Beyond the ends it continues the end spans, so derivatives there exist.
class Curve {
  public:
    explicit Curve(std::vector<glm::vec3> points);

    glm::vec3 point(float t) const;

  private:
    std::vector<glm::vec3> points_; // with one extrapolated point added at each end
};

} // namespace assets
