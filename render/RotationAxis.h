#pragma once

namespace orvel {
namespace scene {

// Axis codes of SceneObject::rotate(). Codes 0 and 1 both turn about Y (the left and the
// right turn of the hero pass one each); every other code turns about X.
namespace axis {
constexpr int kVertical = 0;      // about Y
constexpr int kVerticalRight = 1; // about Y as well: the code of the hero's right turn
constexpr int kSide = 3;          // about X
} // namespace axis

} // namespace scene
} // namespace orvel
