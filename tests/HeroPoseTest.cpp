// The cat drawn between two ticks: part of the way from one pose to the next.

#include "world/HeroPose.h"

#include "Near.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

// A placement as the cat's: moved, turned about the vertical, scaled alike on every axis.
glm::mat4 placement(glm::vec3 position, float headingDegrees, float scale) {
    // Each glm call multiplies on the right, so a point is scaled first, then turned, then moved;
    // the position itself is neither scaled nor turned.
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), position),
                                  glm::radians(headingDegrees), glm::vec3(0.0f, 1.0f, 0.0f)),
                      glm::vec3(scale));
}

HeroPose pose(glm::vec3 position, float headingDegrees) {
    HeroPose pose;
    pose.body = placement(position, headingDegrees, 3.0f);
    pose.bodyRotation = placement(glm::vec3(0.0f), headingDegrees, 1.0f);
    // The tail sits 0.5 higher and 5 degrees further round than the body, so a blend that reused
    // the body's matrix for it would not match.
    pose.tail = placement(position + glm::vec3(0.0f, 0.5f, 0.0f), headingDegrees + 5.0f, 3.0f);
    return pose;
}

} // namespace

TEST(HeroPoseTest, ABlendMovesInAStraightLineAndTurnsAlongTheShorterArc) {
    const struct {
        const char* name;
        glm::vec3 from;
        float fromHeading;
        glm::vec3 to;
        float toHeading;
        float t;
        glm::vec3 position;
        float heading;
    } cases[] = {
        {"start", {0, 2.5f, 0}, 0, {1, 2.5f, 2}, 90, 0.0f, {0, 2.5f, 0}, 0},
        {"end", {0, 2.5f, 0}, 0, {1, 2.5f, 2}, 90, 1.0f, {1, 2.5f, 2}, 90},
        {"half way", {0, 2.5f, 0}, 0, {1, 2.5f, 2}, 90, 0.5f, {0.5f, 2.5f, 1}, 45},
        {"a quarter, falling", {4, 3, 4}, 10, {4, 1, 4}, 30, 0.25f, {4, 2.5f, 4}, 15},
        // Across the half turn: through 180 degrees, not back through 0.
        {"shorter arc", {0, 0, 0}, 170, {0, 0, 0}, -170, 0.5f, {0, 0, 0}, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HeroPose blended =
            HeroPose::between(pose(c.from, c.fromHeading), pose(c.to, c.toHeading), c.t);
        // The expected pose comes from the same helper: a quarter of the way from height 3 to 1 is
        // 2.5, and from 10 to 30 degrees is 15. Averaging the matrices would fail half way through
        // a 90 degree turn, as the scale of 3 would shrink to about 2.12.
        const HeroPose expected = pose(c.position, c.heading);
        EXPECT_TRUE(support::near(blended.body, expected.body));
        EXPECT_TRUE(support::near(blended.bodyRotation, expected.bodyRotation));
        EXPECT_TRUE(support::near(blended.tail, expected.tail));
    }
}

TEST(HeroPoseTest, ACatStandingStillIsDrawnExactlyWhereItStands) {
    const HeroPose still = pose({3.0f, 2.5f, -7.0f}, 33.0f);
    for (float t : {0.0f, 0.3f, 1.0f}) {
        // Compared with ==, not near: blending two equal poses may not add even a rounding error,
        // at the ends or in between.
        EXPECT_TRUE(HeroPose::between(still, still, t) == still) << t;
    }
}
