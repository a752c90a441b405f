#include "input/InputHandler.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/GamepadState.h"
#include "input/Globals.h"
#include "input/KeyCommands.h"
#include "input/MenuPointer.h"
#include "render/Model.h"
#include "settings/Settings.h"
#include "view/Camera.h"
#include "world/Hero.h"
#include "world/HeroControl.h"
#include "world/World.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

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
    loopHelper->phase.publishRunningTo(&gameRunning);
    globalCamera = loopHelper->camera;
    globalHero = loopHelper->world->hero;
    globalSoundHandler = soundHandler;
    pendingKeys.clear();
    pendingWheel = 0;
    glfwSetScrollCallback(window, queueScroll);
    glfwSetMouseButtonCallback(window, MenuPointer::onButton);
    glfwSetCursorPosCallback(window, MenuPointer::onMove);
    glfwSetKeyCallback(window, queueKey);
    int width = 0;
    int height = 0;
    glfwGetWindowSize(window, &width, &height);
    centerX = width / 2;
    centerY = height / 2;
    HeroControl& control = loopHelper->heroControl;
    control.jumping = false;
    control.jumpStartY = globalHero->body->position().y;
    control.falling = false;
    control.tailSwingUp = true;
    MenuPointer::showPointer(window, false);
}

bool InputHandler::replaying = false;
bool InputHandler::watchingDemo = false;
bool InputHandler::keyPressedDuringReplay = false;

void InputHandler::queueKey(GLFWwindow* window, int key, int scancode, int action, int mods) {
    if (action != GLFW_PRESS) {
        return;
    }
#ifdef __EMSCRIPTEN__
    // A page's Escape never ends the game (see pressKey): it pauses a game being played, as
    // the pause key does, and the page takes its pointer back.
    if (key == GLFW_KEY_ESCAPE && gameRunning && !replaying && !globalLoopHelper->settingsOpen()) {
        pendingKeys.push_back(globalLoopHelper->playerSettings().keys.key(KeyBindings::Pause));
        return;
    }
#endif
    // Quitting and the window's size are no part of the game; nor is the frame rate shown
    // while a replay plays.
    if (key == GLFW_KEY_ESCAPE || key == GLFW_KEY_F11 ||
        (replaying && !watchingDemo && key == GLFW_KEY_F2)) {
        onKey(window, key, scancode, action, mods);
    } else if (!replaying || watchingDemo) {
        pendingKeys.push_back(key);
    } else {
        keyPressedDuringReplay = true;
    }
}

void InputHandler::queueScroll(GLFWwindow* window, double, double yOffset) {
    if (MenuPointer::onWheel(window, yOffset)) {
        return; // it changed a setting
    }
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
    record.presses.swap(pendingKeys);
    if (globalLoopHelper->settingsOpen()) {
        // On the settings screen the pad is the arrows and Enter.
        record.presses.insert(record.presses.end(), reading.menuKeys.begin(),
                              reading.menuKeys.end());
    } else {
        // The pad keeps its buttons: each stands for its command on whatever key that now has.
        const KeyBindings& bound = globalLoopHelper->playerSettings().keys;
        for (int key : reading.pressedKeys) {
            record.presses.push_back(bound.inPlaceOf(key));
        }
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

void InputHandler::command(InputRecord& record) {
    const std::size_t given = record.commands.size();
    for (std::size_t i = 0; i < given; ++i) {
        runCommand(window, record.commands[i]);
    }
    for (int key : record.presses) {
        if (const std::optional<InputRecord::Command> command = pressKey(window, key)) {
            record.commands.push_back(*command);
        }
    }
    record.presses.clear();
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
    const GameState* state = globalLoopHelper->gameState;
    globalLoopHelper->heroControl.step(seconds, record, *globalHero,
                                       {state->onPlatform, state->currentPlatform});
    if (record.padPitch != 0.0f) {
        globalCamera->addPitch(record.padPitch * seconds);
    }
    globalCamera->addPitch(
        static_cast<float>(-record.pointerY * HeroControl::kMouseDegreesPerPixel));
}

void InputHandler::gatherPointer() {
    menuPointer.follow(window, *globalLoopHelper);
#ifdef __EMSCRIPTEN__
    // A page can neither tell whether it has the focus nor move the pointer: the game turns
    // with the pointer only while the page holds it (a click on the game while playing), and
    // then the browser reports movement with no edge to stop it, from wherever it was.
    EmscriptenPointerlockChangeEvent lock{};
    const bool locked =
        emscripten_get_pointerlock_status(&lock) == EMSCRIPTEN_RESULT_SUCCESS && lock.isActive;
    if (!gameRunning || replaying || !locked) {
        pointerHeld = false;
        return;
    }
    double x = 0.0;
    double y = 0.0;
    glfwGetCursorPos(window, &x, &y);
    if (!pointerHeld) {
        pointerHeld = true;
        cursorX = x;
        cursorY = y;
    }
    const double movedX = x - cursorX;
    const double movedY = y - cursorY;
    cursorX = x;
    cursorY = y;
#else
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
    const double movedX = cursorX - centerX;
    const double movedY = cursorY - centerY;
#endif
    // The player's mouse speed and vertical axis, applied as the movement is taken, so a
    // recording holds the turn the player saw.
    const Settings& chosen = globalLoopHelper->playerSettings();
    const double factor = chosen.mouseFactor();
    const double upward = chosen.invertMouse ? -1.0 : 1.0;
    pointerX += static_cast<float>(movedX * factor);
    pointerY += static_cast<float>(movedY * factor * upward);
}

void InputHandler::moveHero(glm::vec3 offset) {
    HeroControl::moveHero(*globalHero, offset);
}

void InputHandler::turnHero(float degrees, int axis) {
    HeroControl::turnHero(*globalHero, degrees, axis);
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
