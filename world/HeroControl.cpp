/*
 * Turns one input record into changes to the body's and tail's matrices. step asks jumpOrFall for
 * the vertical move, turns the body, moves it, lets bumpTest take back the forward part, and ends
 * with a turn that sets the tail. The jump state and the tail's direction carry over between
 * ticks, so each cat needs its own object.
 */
#include "world/HeroControl.h"

#include "render/Model.h"
#include "render/RotationAxis.h"
#include "world/Hero.h"

#include <cmath>

// ground.platform must not be null even when onPlatform is false, since bumpTest reads it after
// each move.
void HeroControl::step(float seconds, const InputRecord& record, Hero& hero, Ground ground) {
    const float step = seconds * kMoveSpeed;
    const float turnStep = seconds * kTurnSpeed;

    float dy = jumpOrFall(step, record.jump, hero, ground);
    float dz = 0.0f;
    float angle = 0.0f;
    int axis = orvel::scene::axis::kVertical;
    if (record.turnLeft) {
        angle = turnStep;
        axis = orvel::scene::axis::kVertical;
    }
    if (record.turnRight) {
        angle -= turnStep; // both together cancel
        axis = orvel::scene::axis::kVerticalRight;
    }
    if (record.run) {
        dz = step;
    }
    // jumpOrFall returns a rise only while this is false, so dy is step, 0 or -step; the tick that
    // ends a jump at its top already moves down.
    if (falling) {
        dy -= step;
    }
    // Done before the move, which goes along the body's own axes, so the run follows the new
    // heading.
    if (angle != 0.0f) {
        turnHero(hero, angle, axis);
    }
    if (dy != 0.0f || dz != 0.0f) {
        moveHero(hero, glm::vec3(0.0f, dy, dz));
        bumpTest(dz, hero, ground.platform);
    }
    swingTail(step, hero);
    // The right stick looks as the mouse does, at a rate rather than by a distance.
    if (record.padYaw != 0.0f) {
        turnHero(hero, record.padYaw * seconds, orvel::scene::axis::kVertical);
    }
    // Always turns, even by zero: this also re-places the tail with its current swing.
    turnHero(hero, static_cast<float>(-record.pointerX * kMouseDegreesPerPixel),
             orvel::scene::axis::kVertical);
}

float HeroControl::jumpOrFall(float step, bool jumpHeld, const Hero& hero, Ground ground) {
    const glm::vec3 position = hero.body->position();
    if (jumpHeld && !falling) {
        if (!jumping) {
            jumpStartY = position.y;
            jumping = true;
        }
        // The difference is in world units but step is in model units: at three to one, a tick of
        // 1/60 s rises 0.25, so a full jump takes about 12 ticks.
        if (position.y - jumpStartY < kJumpHeight) {
            return step;
        }
        falling = true;
        jumping = false;
        return 0.0f;
    }
    const bool outside = std::fabs(position.x) > kPoolEdge || std::fabs(position.z) > kPoolEdge;
    if (ground.onPlatform) {
        falling = position.y > ground.platform->height;
    } else if (!outside) {
        falling = true; // down towards the water
    } else {
        falling = position.y > kDeckHeight;
    }
    return 0.0f;
}

void HeroControl::bumpTest(float forward, Hero& hero, const orvel::scene::SceneObject* platform) {
    const orvel::scene::SceneObject* body = hero.body;
    const glm::vec3 position = body->position();
    const glm::vec3 target = platform->position();
    const float distance = glm::length(target - position);
    if (distance < body->radius + platform->radius &&
        platform->height > position.y + body->height &&
        target.z - (position.z + body->radius) < 0.0f) {
        moveHero(hero, glm::vec3(0.0f, 0.0f, -forward));
        if (body->position().y + body->height > target.y) {
            moveHero(hero, glm::vec3(0.0f, kStepUp, 0.0f));
        }
    }
}

void HeroControl::swingTail(float step, Hero& hero) {
    const float swing = (step * 0.5f) * 10.0f; // 25 degrees per second
    if (tailSwingUp) {
        hero.tailSwing += swing;
        // Tested after the change, so the swing can pass the limit by up to one tick's share
        // before it turns back.
        if (hero.tailSwing > kTailSwingLimit) {
            tailSwingUp = false;
        }
    } else {
        hero.tailSwing -= swing;
        if (hero.tailSwing < -kTailSwingLimit) {
            tailSwingUp = true;
        }
    }
}

void HeroControl::moveHero(Hero& hero, glm::vec3 offset) {
    hero.body->translate(offset);
}

void HeroControl::turnHero(Hero& hero, float degrees, int axis) {
    orvel::scene::Model* body = hero.body;
    orvel::scene::Model* tail = hero.tail;
    const glm::mat4 before = body->modelMatrix;
    body->rotate(axis, degrees);
    // Starting from the body's matrix each time keeps the swing from adding up; the offset comes
    // after the turn so that the tail follows the body round.
    tail->modelMatrix = before;
    tail->rotate(axis, degrees);
    tail->translate(hero.tailOffset);
    tail->rotate(axis, hero.tailSwing);
}
