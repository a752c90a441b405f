#pragma once

namespace orvel {
namespace scene {

// Degrees to radians, in single precision.
constexpr float kDegreesToRadians = 0.0174532924f;

} // namespace scene
} // namespace orvel
