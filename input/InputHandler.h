#pragma once

#include "input/GamepadInput.h"

#include <glm/glm.hpp>

struct GLFWwindow;
class SoundHandler;

namespace orvel {
namespace loop {
class LoopHelper;

// Turns the keyboard, mouse and gamepad into hero motion and camera control: runs, turns, jumps
// and falls with the arrow keys and space or the pad's sticks, d-pad and A, swings the tail,
// turns the hero and tilts the camera with the mouse or the right stick, and zooms with the
// wheel. The pad's Start and Back are pressed as S and P are.
class InputHandler {
  public:
    static constexpr float kMoveSpeed = 5.0f;      // model units per second (x3 in the world)
    static constexpr float kTurnSpeed = 150.0f;    // degrees per second
    static constexpr float kJumpHeight = 3.0f;     // world units above the jump's start
    static constexpr float kPoolEdge = 24.0f;      // beyond it the hero stands on the deck
    static constexpr float kDeckHeight = 1.5f;     // world height of the deck
    static constexpr float kTailSwingLimit = 8.0f; // degrees either way
    static constexpr double kMouseDegreesPerPixel = 0.01;
    static constexpr float kZoomStep = 2.0f; // world units per wheel event
    static constexpr float kStepUp = 0.1f;   // model units lifted at a bump (0.3 world)

    // Publishes the process-wide pointers, installs the key and scroll callbacks and hides
    // the cursor.
    InputHandler(GLFWwindow* window, LoopHelper* loopHelper, SoundHandler* soundHandler);
    virtual ~InputHandler() = default;

    // One simulation step of hero control, `seconds` long, with the first connected gamepad
    // if there is one: see below.
    void step(float seconds);
    // One step with the pad in state `pad` (nullptr: no pad). First the pad's button presses
    // go to the key callback as their keys; then, while a game runs: jump and fall, turn and
    // run with the arrows or the pad, the bump test, the tail, and the right stick's look.
    void step(float seconds, const GLFWgamepadstate* pad);
    // Mouse look, once per frame, from the pointer's movement since the last: turns the hero
    // (which also puts the tail on the body's final placement), tilts the camera and puts the
    // pointer back in the middle. The pointer is only read while the window has the focus.
    // Nothing while no game runs.
    void look();
    // Moves the hero's body by `offset` in its own (turned and scaled) frame.
    void moveHero(glm::vec3 offset);
    // Turns the hero's body by `degrees` about the axis code, and re-places the tail.
    void turnHero(float degrees, int axis);

    // Mouse wheel: zooms in for an upward scroll, out otherwise, whether or not a game runs.
    static void onScroll(GLFWwindow* window, double xOffset, double yOffset);

    GLFWwindow* window; // not owned
    bool falling = false;
    bool jumping = false;
    float jumpStartY = 0.0f; // world y where the current jump began
    bool tailSwingUp = true;
    GamepadInput gamepad;
    double cursorX = 0.0;
    double cursorY = 0.0;
    int centerX = 0;
    int centerY = 0;

  private:
    // Decides this step's vertical move: rising while `jumpHeld` (space or A), else falling
    // unless the hero stands on its platform or on the deck.
    float jumpOrFall(float step, bool jumpHeld);
    // Takes back a forward move into the side of the current platform, stepping up onto it
    // when the hero is high enough.
    void bumpTest(float forward);
    // Swings the tail to and fro between the limits.
    void swingTail(float step);
};

} // namespace loop
} // namespace orvel
