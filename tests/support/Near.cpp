/*
 * Compares glm values in two styles: near returns a result for the caller to assert on, with a
 * tolerance that grows with the expected value, while expectNear reports failures itself against a
 * fixed tolerance.
 */
#include "Near.h"

#include <algorithm>
#include <cmath>

namespace support {

::testing::AssertionResult near(const glm::mat4& actual, const glm::mat4& expected,
                                float tolerance) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            // With a tolerance of 0.0001, an expected 200 allows 0.02, while an expected 0.5 still
            // allows 0.0001, so values close to zero aren't held to a vanishing limit.
            const float scale = std::max(1.0f, std::fabs(expected[c][r]));
            if (std::fabs(actual[c][r] - expected[c][r]) > tolerance * scale) {
                return ::testing::AssertionFailure()
                       << "element [" << c << "][" << r << "] is " << actual[c][r] << ", expected "
                       << expected[c][r];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult near(const glm::vec3& actual, const glm::vec3& expected,
                                float tolerance) {
    // One limit for the whole vector: an expected (0, 30, 40) has length 50 and allows a distance
    // of 0.005.
    if (glm::length(actual - expected) > tolerance * std::max(1.0f, glm::length(expected))) {
        return ::testing::AssertionFailure()
               << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of ("
               << expected.x << ", " << expected.y << ", " << expected.z << ")";
    }
    return ::testing::AssertionSuccess();
}

void expectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what,
                float tolerance) {
    for (int i = 0; i < 3; ++i) {
        // EXPECT_NEAR doesn't stop the loop, so each component that is off gets its own failure.
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " component " << i;
    }
}

void expectNear(const glm::mat4& actual, const glm::mat4& expected, const char* what,
                float tolerance) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(actual[c][r], expected[c][r], tolerance)
                << what << " [" << c << "][" << r << "]";
        }
    }
}

} // namespace support
