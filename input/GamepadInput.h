#pragma once

#include <memory>
#include <vector>

// GLFW's header stays out of this one: it would bring in gl.h ahead of GLEW's.
struct GLFWgamepadstate;

namespace orvel {
namespace loop {

// A gamepad in GLFW's standard layout as a second keyboard: the left stick or the d-pad runs
// (up) and turns (left, right), A jumps, Start stands for S and Back for P, and the right
// stick looks around as the mouse does; on a menu the d-pad or stick and A are the arrows and
// Enter. The mapping from a pad's state is pure; update() keeps
// the previous state, so that a button acts once per press.
class GamepadInput {
  public:
    GamepadInput();
    ~GamepadInput();

    // A stick pushed less than this far along an axis counts as resting on it.
    static constexpr float kDeadZone = 0.25f;
    // Right stick at full deflection, degrees per second: turning the hero, tilting the camera.
    static constexpr float kLookYawSpeed = 120.0f;
    static constexpr float kLookPitchSpeed = 60.0f;

    // The controls that act for as long as they are held.
    struct Held {
        bool run = false;
        bool turnLeft = false;
        bool turnRight = false;
        bool jump = false;
    };

    // What one look at the pad asks of the game.
    struct Reading {
        Held held;
        // Keys whose press the pad stands for on this reading (GLFW key codes): S, P, and the
        // arrows as a turn begins, each once per press.
        std::vector<int> pressedKeys;
        // The keys the pad presses on a menu instead (the settings screen): the d-pad or the
        // left stick as the arrows and A as Enter, each once per press.
        std::vector<int> menuKeys;
        // Right stick, degrees per second: positive yaw turns the hero left, positive pitch
        // tilts the camera as the mouse moving up does.
        float yawSpeed = 0.0f;
        float pitchSpeed = 0.0f;
    };

    // The pad's reading in state `now`, presses counted against state `before`.
    static Reading read(const GLFWgamepadstate& now, const GLFWgamepadstate& before);

    // The state of the first connected joystick that has a gamepad mapping into `state`;
    // false when there is none (always with a GLFW that maps no gamepads, as the browser's).
    static bool firstPad(GLFWgamepadstate& state);

    // The reading for the pad's `state` now (nullptr: no pad connected), presses counted
    // against the last update. With no pad, an empty reading; a pad that comes back later
    // counts every button it holds as pressed.
    const Reading& update(const GLFWgamepadstate* state);
    bool connected() const { return padConnected; }

  private:
    std::unique_ptr<GLFWgamepadstate> previous; // all released, sticks at rest, with no pad
    bool padConnected = false;
    Reading last;
};

// Held when held on the keyboard, the pad or both.
GamepadInput::Held operator|(const GamepadInput::Held& a, const GamepadInput::Held& b);

} // namespace loop
} // namespace orvel
