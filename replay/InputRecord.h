#pragma once

#include <vector>

// All that one tick of the simulation reads from the player: the controls held (keyboard and
// pad together), the keys pressed since the last tick, the pointer's movement summed since the
// last tick, the right stick's look rates and the wheel. The game plays a tick from its record
// alone, so the same records give the same game.
struct InputRecord {
    bool run = false;
    bool turnLeft = false;
    bool turnRight = false;
    bool jump = false;
    std::vector<int> keys; // GLFW key codes of the presses, in the order they came
    float pointerX = 0.0f; // pointer movement, pixels to the right
    float pointerY = 0.0f; // pointer movement, pixels down
    float padYaw = 0.0f;   // right stick, degrees per second (positive turns left)
    float padPitch = 0.0f; // right stick, degrees per second (positive tilts up)
    int wheel = 0;         // wheel steps, positive zooming in

    bool operator==(const InputRecord& other) const;
    bool operator!=(const InputRecord& other) const { return !(*this == other); }
};
