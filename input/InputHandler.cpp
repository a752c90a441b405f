#include "input/InputHandler.h"

#include "game/GameState.h"
#include "game/Hero.h"
#include "game/LoopHelper.h"
#include "game/Settings.h"
#include "game/World.h"
#include "input/Globals.h"
#include "input/KeyCommands.h"
#include "render/Model.h"
#include "render/RotationAxis.h"
#include "view/Camera.h"

#include <GLFW/glfw3.h>
#include <cmath>

namespace orvel {
namespace loop {

namespace {

bool held(GLFWwindow* window, int key) {
    return glfwGetKey(window, key) == GLFW_PRESS;
}

// The held controls, on the keys the player has chosen.
GamepadInput::Held keysHeld(GLFWwindow* window) {
    const KeyBindings& bound = globalLoopHelper->playerSettings().keys;
    GamepadInput::Held keys;
    keys.run = held(window, bound.key(KeyBindings::Run));
    keys.turnLeft = held(window, bound.key(KeyBindings::TurnLeft));
    keys.turnRight = held(window, bound.key(KeyBindings::TurnRight));
    keys.jump = held(window, bound.key(KeyBindings::Jump));
    return keys;
}

} // namespace

InputHandler::InputHandler(GLFWwindow* window, LoopHelper* loopHelper, SoundHandler* soundHandler)
    : window(window) {
    globalLoopHelper = loopHelper;
    globalCamera = loopHelper->camera;
    globalHero = loopHelper->world->hero;
    globalSoundHandler = soundHandler;
    glfwSetScrollCallback(window, onScroll);
    glfwSetKeyCallback(window, onKey);
    int width = 0;
    int height = 0;
    glfwGetWindowSize(window, &width, &height);
    centerX = width / 2;
    centerY = height / 2;
    jumping = false;
    jumpStartY = globalHero->body->position().y;
    falling = false;
    tailSwingUp = true;
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
}

void InputHandler::step(float seconds) {
    GLFWgamepadstate pad;
    step(seconds, GamepadInput::firstPad(pad) ? &pad : nullptr);
}

void InputHandler::step(float seconds, const GLFWgamepadstate* pad) {
    const GamepadInput::Reading& reading = gamepad.update(pad);
    // The pad keeps its buttons: each stands for its command on whatever key that now has.
    const KeyBindings& bound = globalLoopHelper->playerSettings().keys;
    for (int key : reading.pressedKeys) {
        onKey(window, bound.inPlaceOf(key), 0, GLFW_PRESS, 0);
    }
    if (!gameRunning) {
        return;
    }
    const float step = seconds * kMoveSpeed;
    const float turnStep = seconds * kTurnSpeed;
    const GamepadInput::Held controls = keysHeld(window) | reading.held;

    float dy = jumpOrFall(step, controls.jump);
    float dz = 0.0f;
    float angle = 0.0f;
    int axis = scene::axis::kVertical;
    if (controls.turnLeft) {
        angle = turnStep;
        axis = scene::axis::kVertical;
    }
    if (controls.turnRight) {
        angle -= turnStep; // both together cancel
        axis = scene::axis::kVerticalRight;
    }
    if (controls.run) {
        dz = step;
    }
    if (falling) {
        dy -= step;
    }
    if (angle != 0.0f) {
        turnHero(angle, axis);
    }
    if (dy != 0.0f || dz != 0.0f) {
        moveHero(glm::vec3(0.0f, dy, dz));
        bumpTest(dz);
    }
    swingTail(step);
    // The right stick looks as the mouse does, at a rate rather than by a distance.
    if (reading.yawSpeed != 0.0f) {
        turnHero(reading.yawSpeed * seconds, scene::axis::kVertical);
    }
    if (reading.pitchSpeed != 0.0f) {
        globalCamera->addPitch(reading.pitchSpeed * seconds);
    }
}

float InputHandler::jumpOrFall(float step, bool jumpHeld) {
    const orvel::scene::SceneObject* body = globalHero->body;
    const glm::vec3 position = body->position();
    if (jumpHeld && !falling) {
        if (!jumping) {
            jumpStartY = position.y;
            jumping = true;
        }
        if (position.y - jumpStartY < kJumpHeight) {
            return step;
        }
        falling = true;
        jumping = false;
        return 0.0f;
    }
    const GameState* state = globalLoopHelper->gameState;
    const bool outside = std::fabs(position.x) > kPoolEdge || std::fabs(position.z) > kPoolEdge;
    if (state->onPlatform) {
        falling = position.y > state->currentPlatform->height;
    } else if (!outside) {
        falling = true; // down towards the water
    } else {
        falling = position.y > kDeckHeight;
    }
    return 0.0f;
}

void InputHandler::bumpTest(float forward) {
    const orvel::scene::SceneObject* body = globalHero->body;
    const orvel::scene::SceneObject* platform = globalLoopHelper->gameState->currentPlatform;
    const glm::vec3 hero = body->position();
    const glm::vec3 target = platform->position();
    const float distance = glm::length(target - hero);
    if (distance < body->radius + platform->radius && platform->height > hero.y + body->height &&
        target.z - (hero.z + body->radius) < 0.0f) {
        moveHero(glm::vec3(0.0f, 0.0f, -forward));
        if (body->position().y + body->height > target.y) {
            moveHero(glm::vec3(0.0f, kStepUp, 0.0f));
        }
    }
}

void InputHandler::swingTail(float step) {
    const float swing = (step * 0.5f) * 10.0f; // 25 degrees per second
    if (tailSwingUp) {
        globalHero->tailSwing += swing;
        if (globalHero->tailSwing > kTailSwingLimit) {
            tailSwingUp = false;
        }
    } else {
        globalHero->tailSwing -= swing;
        if (globalHero->tailSwing < -kTailSwingLimit) {
            tailSwingUp = true;
        }
    }
}

void InputHandler::look() {
    if (!gameRunning) {
        return;
    }
    float pitchChange = 0.0f;
    float yawChange = 0.0f;
    // Only a game with the keyboard focus takes the pointer: one in the background neither
    // turns as the pointer crosses the desktop nor pulls it back to its centre.
    if (glfwGetWindowAttrib(window, GLFW_FOCUSED) == GLFW_TRUE) {
        // The window may have been resized since the last frame.
        int width = 0;
        int height = 0;
        glfwGetWindowSize(window, &width, &height);
        centerX = width / 2;
        centerY = height / 2;
        glfwGetCursorPos(window, &cursorX, &cursorY);
        glfwSetCursorPos(window, centerX, centerY);
        // The player's mouse speed and vertical axis.
        const Settings& chosen = globalLoopHelper->playerSettings();
        const double degreesPerPixel = kMouseDegreesPerPixel * chosen.mouseFactor();
        const double upward = chosen.invertMouse ? -1.0 : 1.0;
        pitchChange = static_cast<float>((centerY - cursorY) * degreesPerPixel * upward);
        yawChange = static_cast<float>((centerX - cursorX) * degreesPerPixel);
    }
    // Always turns, even by zero: this also re-places the tail with its current swing.
    turnHero(yawChange, scene::axis::kVertical);
    globalCamera->addPitch(pitchChange);
}

void InputHandler::moveHero(glm::vec3 offset) {
    globalHero->body->translate(offset);
}

void InputHandler::turnHero(float degrees, int axis) {
    orvel::scene::Model* body = globalHero->body;
    orvel::scene::Model* tail = globalHero->tail;
    const glm::mat4 before = body->modelMatrix;
    body->rotate(axis, degrees);
    tail->modelMatrix = before;
    tail->rotate(axis, degrees);
    tail->translate(globalHero->tailOffset);
    tail->rotate(axis, globalHero->tailSwing);
}

void InputHandler::onScroll(GLFWwindow*, double, double yOffset) {
    if (yOffset > 0.0) {
        globalCamera->distance -= kZoomStep;
    } else {
        globalCamera->distance += kZoomStep;
    }
}

} // namespace loop
} // namespace orvel
