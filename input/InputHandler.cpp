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

// Presses and wheel steps received since the last tick.
std::vector<int> pendingKeys;
int pendingWheel = 0;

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
    pendingKeys.clear();
    pendingWheel = 0;
    glfwSetScrollCallback(window, queueScroll);
    glfwSetKeyCallback(window, queueKey);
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

bool InputHandler::replaying = false;

void InputHandler::queueKey(GLFWwindow* window, int key, int scancode, int action, int mods) {
    if (action != GLFW_PRESS) {
        return;
    }
    // Quitting and the window's size are no part of the game; nor is the frame rate shown
    // while a replay plays.
    if (key == GLFW_KEY_ESCAPE || key == GLFW_KEY_F11 || (replaying && key == GLFW_KEY_F2)) {
        onKey(window, key, scancode, action, mods);
    } else if (!replaying) {
        pendingKeys.push_back(key);
    }
}

void InputHandler::queueScroll(GLFWwindow*, double, double yOffset) {
    if (!replaying) {
        pendingWheel += yOffset > 0.0 ? 1 : -1;
    }
}

void InputHandler::step(float seconds) {
    GLFWgamepadstate pad;
    step(seconds, GamepadInput::firstPad(pad) ? &pad : nullptr);
}

void InputHandler::step(float seconds, const GLFWgamepadstate* pad) {
    InputRecord record = gather(pad);
    command(record);
    readKeyboard(record);
    step(seconds, record);
}

InputRecord InputHandler::gather(const GLFWgamepadstate* pad) {
    InputRecord record;
    const GamepadInput::Reading& reading = gamepad.update(pad);
    record.keys.swap(pendingKeys);
    // The pad keeps its buttons: each stands for its command on whatever key that now has.
    const KeyBindings& bound = globalLoopHelper->playerSettings().keys;
    for (int key : reading.pressedKeys) {
        record.keys.push_back(bound.inPlaceOf(key));
    }
    record.run = reading.held.run;
    record.turnLeft = reading.held.turnLeft;
    record.turnRight = reading.held.turnRight;
    record.jump = reading.held.jump;
    record.padYaw = reading.yawSpeed;
    record.padPitch = reading.pitchSpeed;
    record.pointerX = pointerX;
    record.pointerY = pointerY;
    pointerX = 0.0f;
    pointerY = 0.0f;
    record.wheel = pendingWheel;
    pendingWheel = 0;
    return record;
}

void InputHandler::command(const InputRecord& record) {
    for (int key : record.keys) {
        onKey(window, key, 0, GLFW_PRESS, 0);
    }
    for (int i = 0; i < record.wheel; ++i) {
        onScroll(window, 0.0, 1.0);
    }
    for (int i = 0; i > record.wheel; --i) {
        onScroll(window, 0.0, -1.0);
    }
}

void InputHandler::readKeyboard(InputRecord& record) {
    // Read only while a game runs, as the keys are only played then; no record keeps a key
    // held while nothing moves.
    if (!gameRunning) {
        return;
    }
    const GamepadInput::Held keys = keysHeld(window);
    record.run = record.run || keys.run;
    record.turnLeft = record.turnLeft || keys.turnLeft;
    record.turnRight = record.turnRight || keys.turnRight;
    record.jump = record.jump || keys.jump;
}

void InputHandler::step(float seconds, const InputRecord& record) {
    if (!gameRunning) {
        return;
    }
    const float step = seconds * kMoveSpeed;
    const float turnStep = seconds * kTurnSpeed;

    float dy = jumpOrFall(step, record.jump);
    float dz = 0.0f;
    float angle = 0.0f;
    int axis = scene::axis::kVertical;
    if (record.turnLeft) {
        angle = turnStep;
        axis = scene::axis::kVertical;
    }
    if (record.turnRight) {
        angle -= turnStep; // both together cancel
        axis = scene::axis::kVerticalRight;
    }
    if (record.run) {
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
    if (record.padYaw != 0.0f) {
        turnHero(record.padYaw * seconds, scene::axis::kVertical);
    }
    if (record.padPitch != 0.0f) {
        globalCamera->addPitch(record.padPitch * seconds);
    }
    // Always turns, even by zero: this also re-places the tail with its current swing.
    turnHero(static_cast<float>(-record.pointerX * kMouseDegreesPerPixel), scene::axis::kVertical);
    globalCamera->addPitch(static_cast<float>(-record.pointerY * kMouseDegreesPerPixel));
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

void InputHandler::gatherPointer() {
    // Only a game with the keyboard focus takes the pointer: one in the background neither
    // turns as the pointer crosses the desktop nor pulls it back to its centre.
    if (!gameRunning || replaying || glfwGetWindowAttrib(window, GLFW_FOCUSED) != GLFW_TRUE) {
        return;
    }
    // The window may have been resized since the last frame.
    int width = 0;
    int height = 0;
    glfwGetWindowSize(window, &width, &height);
    centerX = width / 2;
    centerY = height / 2;
    glfwGetCursorPos(window, &cursorX, &cursorY);
    glfwSetCursorPos(window, centerX, centerY);
    // The player's mouse speed and vertical axis, applied as the movement is taken, so a
    // recording holds the turn the player saw.
    const Settings& chosen = globalLoopHelper->playerSettings();
    const double factor = chosen.mouseFactor();
    const double upward = chosen.invertMouse ? -1.0 : 1.0;
    pointerX += static_cast<float>((cursorX - centerX) * factor);
    pointerY += static_cast<float>((cursorY - centerY) * factor * upward);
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
