#include "passes/Frustum.h"

#include <cmath>
#include <gtest/gtest.h>

using orvel::loop::Frustum;
using orvel::loop::FrustumPlane;
using orvel::loop::SphereTest;

namespace {

// The game's camera internals: 70 degrees, 4:3, near 0.1, far 250.
class FrustumTest : public ::testing::Test {
  protected:
    void SetUp() override {
        frustum.setCameraInternals(70.0f, 4.0f / 3.0f, 0.1f, 250.0f);
        frustum.updatePlanes(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, -1.0f),
                             glm::vec3(0.0f, 1.0f, 0.0f));
    }

    // Signed distance as the frustum stores it (one third of the true one).
    float storedDistance(Frustum::PlaneIndex index, glm::vec3 p) const {
        const FrustumPlane* plane = frustum.planes[index];
        return plane->a * p.x + plane->b * p.y + plane->c * p.z + plane->d;
    }

    Frustum frustum;
};

struct SphereCase {
    const char* name;
    glm::vec3 centre;
    float radius;
    SphereTest expected;
};

} // namespace

TEST_F(FrustumTest, DerivesTheRectanglesFromAngleAndRatio) {
    const float tanHalf = std::tan(35.0f * 3.14159265f / 180.0f);
    EXPECT_NEAR(frustum.tanHalfAngle, tanHalf, 1e-6f);
    EXPECT_NEAR(frustum.nearHeight, tanHalf * 0.1f, 1e-7f);
    EXPECT_NEAR(frustum.nearWidth, tanHalf * 0.1f * 4.0f / 3.0f, 1e-7f);
    EXPECT_NEAR(frustum.farHeight, tanHalf * 250.0f, 1e-4f);
    EXPECT_NEAR(frustum.farWidth, tanHalf * 250.0f * 4.0f / 3.0f, 1e-4f);
}

TEST_F(FrustumTest, PlanesHoldOneThirdOfTheTrueDistance) {
    // A point 10 in front of the camera is 9.9 beyond the near plane and 240 before the far one.
    const glm::vec3 ahead(0.0f, 0.0f, -10.0f);
    EXPECT_NEAR(storedDistance(Frustum::Near, ahead), 9.9f / 3.0f, 1e-5f);
    EXPECT_NEAR(storedDistance(Frustum::Far, ahead), 240.0f / 3.0f, 1e-4f);
    // Normals have length one third.
    for (const FrustumPlane* plane : frustum.planes) {
        EXPECT_NEAR(std::sqrt(plane->a * plane->a + plane->b * plane->b + plane->c * plane->c),
                    1.0f / 3.0f, 1e-6f);
    }
}

TEST_F(FrustumTest, ClassifiesSpheres) {
    // Camera at the origin looking down -Z. True distances in the comments; the test sees a
    // third of them, so a sphere is dropped only beyond three radii.
    const SphereCase cases[] = {
        {"well inside", {0, 0, -10}, 1.0f, SphereTest::Inside},
        {"crossing the top plane (5.7 away)", {0, 0, -10}, 2.5f, SphereTest::Intersecting},
        {"behind the camera (10.1)", {0, 0, 10}, 1.0f, SphereTest::Outside},
        {"behind, within three radii", {0, 0, 10}, 4.0f, SphereTest::Intersecting},
        {"far to the right (15.1)", {30, 0, -10}, 1.0f, SphereTest::Outside},
        {"far to the right, within three radii", {30, 0, -10}, 6.0f, SphereTest::Intersecting},
        {"beyond the far plane (50)", {0, 0, -300}, 1.0f, SphereTest::Outside},
        {"beyond the far plane, within three radii", {0, 0, -300}, 20.0f, SphereTest::Intersecting},
        {"straight below (20)", {0, -20, -5}, 0.5f, SphereTest::Outside},
        {"huge radius around the camera (the pool)", {0, -2, 0}, 1.0e8f, SphereTest::Intersecting},
        {"huge radius far behind", {0, 0, 1000}, 1.0e8f, SphereTest::Intersecting},
    };
    for (const SphereCase& c : cases) {
        EXPECT_EQ(frustum.containsSphere(c.centre, c.radius), c.expected) << c.name;
    }
}

TEST_F(FrustumTest, DistanceOfExactlyMinusRadiusIsNotOutside) {
    // Behind the camera only the near plane can reject this centre.
    const glm::vec3 centre(0.0f, 0.0f, 3.0f);
    const float distance = storedDistance(Frustum::Near, centre);
    ASSERT_LT(distance, 0.0f);
    const float radius = -distance;
    EXPECT_EQ(frustum.containsSphere(centre, radius), SphereTest::Intersecting);
    EXPECT_EQ(frustum.containsSphere(centre, std::nextafter(radius, 0.0f)), SphereTest::Outside);
}

TEST_F(FrustumTest, PlanesFollowTheCameraWhenItPitches) {
    const glm::vec3 below(0.0f, -20.0f, -5.0f);
    ASSERT_EQ(frustum.containsSphere(below, 0.5f), SphereTest::Outside);
    // Looking 45 degrees down, with the camera's own up axis tilted forward.
    frustum.updatePlanes(glm::vec3(0.0f), glm::vec3(0.0f, -1.0f, -1.0f),
                         glm::normalize(glm::vec3(0.0f, 1.0f, -1.0f)));
    EXPECT_NE(frustum.containsSphere(below, 0.5f), SphereTest::Outside);
    EXPECT_EQ(frustum.containsSphere(glm::vec3(0.0f, 10.0f, -10.0f), 0.5f), SphereTest::Outside);
}
