#pragma once

#include <cstdint>
#include <vector>

// All that one tick of the simulation reads from the player, as actions, never as keys: the
// controls held (keyboard and pad together), the commands given since the last tick, the
// pointer's movement summed since the last tick, the right stick's look rates and the wheel.
// The game plays a tick from its record alone, so the same records give the same game under
// any key bindings.
struct InputRecord {
    // The one-shot commands of the game, whatever keys or buttons give them.
    enum class Command : std::uint8_t {
        Start,
        Pause,
        TurnLeft,  // a turn begun: its sound
        TurnRight, // likewise
        Camera,    // the camera follows the hero, or stays
        Mute,
        Ghost,
        Help,
        FrameTime,
        WireFrame,
        TextureSampling,
        MipMaps,
        NormalMapping,
        Culling,
        Transparency,
    };
    static constexpr int kCommandCount = static_cast<int>(Command::Transparency) + 1;

    bool run = false;
    bool turnLeft = false;
    bool turnRight = false;
    bool jump = false;
    std::vector<Command> commands; // in the order they came
    float pointerX = 0.0f;         // pointer movement, pixels to the right
    float pointerY = 0.0f;         // pointer movement, pixels down
    float padYaw = 0.0f;           // right stick, degrees per second (positive turns left)
    float padPitch = 0.0f;         // right stick, degrees per second (positive tilts up)
    int wheel = 0;                 // wheel steps, positive zooming in

    // Keys pressed on the keyboard (GLFW codes, pad buttons as their keys) that the tick has
    // yet to resolve: the settings screen takes its own, the rest become `commands` on the
    // player's keys. Empty in every record that is kept or compared; no part of equality.
    std::vector<int> presses;

    bool operator==(const InputRecord& other) const;
    bool operator!=(const InputRecord& other) const { return !(*this == other); }
};
