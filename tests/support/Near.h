#pragma once

#include <glm/glm.hpp>
#include <gtest/gtest.h>

// Comparisons of glm vectors and matrices for tests.
namespace support {

// Every element within `tolerance` of the expected one, relative to its size where that is
// above 1; the failure names the first element that is off.
::testing::AssertionResult near(const glm::mat4& actual, const glm::mat4& expected,
                                float tolerance = 1e-4f);
// The distance between the two within `tolerance`, relative to the expected length where
// that is above 1.
::testing::AssertionResult near(const glm::vec3& actual, const glm::vec3& expected,
                                float tolerance = 1e-4f);

// Expects each component within `tolerance` of the expected one; `what` names the value in
// the failure, with the component.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what,
                float tolerance);
void expectNear(const glm::mat4& actual, const glm::mat4& expected, const char* what,
                float tolerance);

} // namespace support
