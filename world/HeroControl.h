#pragma once

#include "replay/InputRecord.h"

#include <glm/glm.hpp>

struct Hero;
namespace orvel {
namespace scene {
class SceneObject;
}
} // namespace orvel

// Moves a cat from one tick's input: runs, turns, jumps and falls, takes back a run into the
// side of its platform (stepping up when high enough), swings the tail and turns with the
// pointer and the right stick. It keeps the jump's state between ticks. The player's cat and
// the ghost of the best run each have one, so both move by the same rules.
class HeroControl {
  public:
    static constexpr float kMoveSpeed = 5.0f;      // model units per second (x3 in the world)
    static constexpr float kTurnSpeed = 150.0f;    // degrees per second
    static constexpr float kJumpHeight = 3.0f;     // world units above the jump's start
    static constexpr float kPoolEdge = 24.0f;      // beyond it the hero stands on the deck
    static constexpr float kDeckHeight = 1.5f;     // world height of the deck
    static constexpr float kTailSwingLimit = 8.0f; // degrees either way
    static constexpr double kMouseDegreesPerPixel = 0.01;
    static constexpr float kStepUp = 0.1f; // model units lifted at a bump (0.3 world)

    // Where the cat stood when the rules last looked: on `platform` (not owned) when
    // `onPlatform`, else on nothing.
    struct Ground {
        bool onPlatform;
        const orvel::scene::SceneObject* platform;
    };

    // One tick of `seconds` of `hero` from `record`: jump and fall, turn and run, the bump
    // test, the tail, the right stick's turn, then the pointer's turn (always, even by zero,
    // as it also puts the tail on the body's final placement). The camera's tilt is the
    // caller's.
    void step(float seconds, const InputRecord& record, Hero& hero, Ground ground);

    // Moves the hero's body by `offset` in its own (turned and scaled) frame.
    static void moveHero(Hero& hero, glm::vec3 offset);
    // Turns the hero's body by `degrees` about the axis code, and re-places the tail.
    static void turnHero(Hero& hero, float degrees, int axis);

    bool falling = false;
    bool jumping = false;
    float jumpStartY = 0.0f; // world y where the current jump began
    bool tailSwingUp = true;

  private:
    // Decides this step's vertical move: rising while `jumpHeld` (space or A), else falling
    // unless the hero stands on its platform or on the deck.
    float jumpOrFall(float step, bool jumpHeld, const Hero& hero, Ground ground);
    // Takes back a forward move into the side of the platform, stepping up onto it when the
    // hero is high enough.
    static void bumpTest(float forward, Hero& hero, const orvel::scene::SceneObject* platform);
    // Swings the tail to and fro between the limits.
    void swingTail(float step, Hero& hero);
};
