#pragma once

#include "input/GamepadInput.h"
#include "input/MenuPointer.h"
#include "replay/InputRecord.h"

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
    static constexpr float kZoomStep = 2.0f; // world units per wheel event

    // Publishes the process-wide pointers, installs the key and scroll callbacks (which queue
    // what they receive for the next tick) and hides the cursor.
    InputHandler(GLFWwindow* window, LoopHelper* loopHelper, SoundHandler* soundHandler);
    virtual ~InputHandler() = default;

    // One simulation step of hero control, `seconds` long, with the keyboard and the first
    // connected gamepad if there is one: the input of the step is gathered, its commands run,
    // and the hero moves (see below).
    void step(float seconds);
    // The same with the pad in state `pad` (nullptr: no pad).
    void step(float seconds, const GLFWgamepadstate* pad);

    // The input of one tick, in three parts so that the game can keep the hero's pose between
    // the commands (which may start a game and put the hero back) and the motion:
    // gather() takes the keys pressed and the pointer and wheel moved since the last tick and
    // reads the pad in state `pad` (nullptr: none), whose buttons press keys too;
    InputRecord gather(const GLFWgamepadstate* pad);
    // command() runs the record's commands, then resolves its presses (the settings screen
    // takes its own, the rest run as the commands of the player's keys and join the record's
    // commands, so that the record holds actions alone), and applies the wheel;
    void command(InputRecord& record);
    // readKeyboard() adds the keys held now (arrows, space) to the pad's.
    void readKeyboard(InputRecord& record);
    // Then one tick of hero control from `record` alone, `seconds` long, while a game runs:
    // the coordinator's HeroControl moves the hero (on the platform the rules last found),
    // and the right stick and the pointer tilt the camera.
    void step(float seconds, const InputRecord& record);

    // Once per frame: the settings screen, while open, follows the pointer (see MenuPointer);
    // the pointer's movement since the last frame is added to the next tick's input and the
    // pointer goes back to the middle, only while a game runs and the window has the focus.
    void gatherPointer();

    // GLFW's key callback: Escape and F11 act at once, as does F2 while a replay plays; every
    // other press waits for the next tick (during a replay, it is ignored).
    static void queueKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    // GLFW's scroll callback: the step waits for the next tick (ignored during a replay).
    static void queueScroll(GLFWwindow* window, double xOffset, double yOffset);
    // While set, the player's keys, pointer, wheel and pad do not play: a replay does.
    static bool replaying;
    // While set (the start screen's demo plays), the player's presses are still queued, each
    // one to end the demo.
    static bool watchingDemo;
    // Set by any key pressed while a replay plays (Escape, F2 and F11 aside), for whoever
    // waits for one; cleared by them.
    static bool keyPressedDuringReplay;

    // Moves the hero's body by `offset` in its own (turned and scaled) frame.
    void moveHero(glm::vec3 offset);
    // Turns the hero's body by `degrees` about the axis code, and re-places the tail.
    void turnHero(float degrees, int axis);

    // Mouse wheel: zooms in for an upward scroll, out otherwise, whether or not a game runs.
    // The game runs it from a tick's input.
    static void onScroll(GLFWwindow* window, double xOffset, double yOffset);

    GLFWwindow* window; // not owned
    GamepadInput gamepad;
    MenuPointer menuPointer;
    double cursorX = 0.0;
    double cursorY = 0.0;
    int centerX = 0;
    int centerY = 0;
    bool pointerHeld = false; // in the browser: the page holds the pointer (pointer lock)
    float pointerX = 0.0f;    // pointer movement not yet given to a tick, pixels
    float pointerY = 0.0f;
};

} // namespace loop
} // namespace orvel
