/*
 * Translates a gamepad into the game's keyboard controls: held controls, key presses for play and
 * for menus, and look speeds. update() takes one state per call and compares it with the state
 * from the call before, so a button kept down gives one press. firstPad() finds the state to pass
 * in, and operator| merges held controls from two sources.
 */
#include "input/GamepadInput.h"

#include "input/GamepadState.h"

#include <cmath>
#include <utility>

namespace orvel {
namespace loop {

namespace {

bool down(const GLFWgamepadstate& state, int button) {
    return state.buttons[button] == GLFW_PRESS;
}

// The run and turn controls, from the d-pad or the left stick (whose y is positive downwards).
GamepadInput::Held heldIn(const GLFWgamepadstate& state) {
    // Stick and d-pad are combined with or, and the axes are judged separately, so a diagonal push
    // can run and turn together.
    const float x = state.axes[GLFW_GAMEPAD_AXIS_LEFT_X];
    const float y = state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y];
    GamepadInput::Held held;
    held.run = down(state, GLFW_GAMEPAD_BUTTON_DPAD_UP) || y < -GamepadInput::kDeadZone;
    held.turnLeft = down(state, GLFW_GAMEPAD_BUTTON_DPAD_LEFT) || x < -GamepadInput::kDeadZone;
    held.turnRight = down(state, GLFW_GAMEPAD_BUTTON_DPAD_RIGHT) || x > GamepadInput::kDeadZone;
    held.jump = down(state, GLFW_GAMEPAD_BUTTON_A);
    return held;
}

// The d-pad's down or the left stick pulled back: "down" on a menu.
bool pulledDown(const GLFWgamepadstate& state) {
    return down(state, GLFW_GAMEPAD_BUTTON_DPAD_DOWN) ||
           state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y] > GamepadInput::kDeadZone;
}

// An axis with the dead zone cut out: 0 inside it, rising to +-1 at full deflection.
float beyondDeadZone(float value) {
    // Rescaling from the edge of the dead zone avoids a jump there. Were the zone 0.2, a value of
    // 0.2 would give 0, 0.6 would give 0.4 / 0.8 = 0.5, and -0.6 would give -0.5.
    const float size = std::fabs(value);
    if (size <= GamepadInput::kDeadZone) {
        return 0.0f;
    }
    const float scaled =
        std::fmin(1.0f, (size - GamepadInput::kDeadZone) / (1.0f - GamepadInput::kDeadZone));
    return value < 0.0f ? -scaled : scaled;
}

} // namespace

GamepadInput::GamepadInput() : previous(std::make_unique<GLFWgamepadstate>()) {}

GamepadInput::~GamepadInput() = default;

// Depends only on its two states and keeps nothing. Held controls and look speeds describe the
// present state, while the key lists hold just the changes from before to now.
GamepadInput::Reading GamepadInput::read(const GLFWgamepadstate& now,
                                         const GLFWgamepadstate& before) {
    Reading reading;
    reading.held = heldIn(now);
    const Held wasHeld = heldIn(before);
    // True on the change from up to down, not while the button stays down.
    const auto pressed = [&](int button) { return down(now, button) && !down(before, button); };
    if (pressed(GLFW_GAMEPAD_BUTTON_START)) {
        reading.pressedKeys.push_back(GLFW_KEY_S);
    }
    if (pressed(GLFW_GAMEPAD_BUTTON_BACK)) {
        reading.pressedKeys.push_back(GLFW_KEY_P);
    }
    // Compares the combined control, not the button: moving from the d-pad to the stick without a
    // gap is no second press.
    if (reading.held.turnLeft && !wasHeld.turnLeft) {
        reading.pressedKeys.push_back(GLFW_KEY_LEFT);
    }
    if (reading.held.turnRight && !wasHeld.turnRight) {
        reading.pressedKeys.push_back(GLFW_KEY_RIGHT);
    }
    // A separate list for menus, where turning also means left and right, A confirms and run means
    // up. One turn therefore appears in both lists, and a caller should act on the list that suits
    // the screen.
    const std::pair<bool, int> menu[] = {
        {reading.held.run && !wasHeld.run, GLFW_KEY_UP},
        {pulledDown(now) && !pulledDown(before), GLFW_KEY_DOWN},
        {reading.held.turnLeft && !wasHeld.turnLeft, GLFW_KEY_LEFT},
        {reading.held.turnRight && !wasHeld.turnRight, GLFW_KEY_RIGHT},
        {pressed(GLFW_GAMEPAD_BUTTON_A), GLFW_KEY_ENTER},
    };
    for (const auto& [pressedNow, key] : menu) {
        if (pressedNow) {
            reading.menuKeys.push_back(key);
        }
    }
    // Stick right turns right (a negative yaw), stick up looks as the mouse moving up does.
    reading.yawSpeed = -beyondDeadZone(now.axes[GLFW_GAMEPAD_AXIS_RIGHT_X]) * kLookYawSpeed;
    reading.pitchSpeed = -beyondDeadZone(now.axes[GLFW_GAMEPAD_AXIS_RIGHT_Y]) * kLookPitchSpeed;
    return reading;
}

bool GamepadInput::firstPad(GLFWgamepadstate& state) {
#ifdef LIDORRA_GLFW_MAPS_NO_GAMEPADS
    (void)state;
    // In this build no pad is reported and the state is left untouched.
    return false;
#else
    // The lowest-numbered joystick that has a gamepad mapping and yields its state wins. After a
    // false result the caller should not read the state.
    for (int jid = GLFW_JOYSTICK_1; jid <= GLFW_JOYSTICK_LAST; ++jid) {
        if (glfwJoystickIsGamepad(jid) == GLFW_TRUE &&
            glfwGetGamepadState(jid, &state) == GLFW_TRUE) {
            return true;
        }
    }
    return false;
#endif
}

// Call once per gathered input, since each call moves the comparison on. The returned reference is
// to a member that the next call overwrites.
const GamepadInput::Reading& GamepadInput::update(const GLFWgamepadstate* state) {
    if (state == nullptr) {
        // Without a pad the remembered state is cleared, so a button already down when a pad
        // returns counts as a new press, and no control stays held meanwhile.
        padConnected = false;
        *previous = GLFWgamepadstate{};
        last = Reading{};
        return last;
    }
    padConnected = true;
    // The comparison must come before the new state is stored, or now and before would be equal
    // and no press would be found.
    last = read(*state, *previous);
    *previous = *state;
    return last;
}

// A control is held if either source holds it, so releasing it on one device doesn't cancel the
// other.
GamepadInput::Held operator|(const GamepadInput::Held& a, const GamepadInput::Held& b) {
    GamepadInput::Held held;
    held.run = a.run || b.run;
    held.turnLeft = a.turnLeft || b.turnLeft;
    held.turnRight = a.turnRight || b.turnRight;
    held.jump = a.jump || b.jump;
    return held;
}

} // namespace loop
} // namespace orvel
