#include "input/KeyCommands.h"

#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "game/World.h"
#include "input/Globals.h"
#include "render/SceneObject.h"
#include "settings/Settings.h"
#include "view/Camera.h"
#include "view/StatusMessage.h"

#include <GLFW/glfw3.h>
#include <string>

namespace orvel {
namespace loop {

namespace {

// Inverts a render toggle and confirms the new state on screen.
void toggle(bool& flag, const char* whenOff, const char* whenOn) {
    flag = !flag;
    globalLoopHelper->statusMessage->show(flag ? whenOn : whenOff);
}

// F4: nearest <-> bilinear.
void cycleTextureSampling(int& sampling) {
    if (sampling == 1) {
        sampling = 0;
        globalLoopHelper->statusMessage->show("Texture Sampling to NEAREST");
    } else if (sampling == 0) {
        sampling = 1;
        globalLoopHelper->statusMessage->show("Texture Sampling to BILINEAR");
    }
}

// F5: linear -> nearest -> off -> linear.
void cycleMipMapQuality(int& quality) {
    if (quality == 2) {
        quality = 1;
        globalLoopHelper->statusMessage->show("Mip Map Quality NEAREST");
    } else if (quality == 1) {
        quality = 0;
        globalLoopHelper->statusMessage->show("Mip Map Quality OFF");
    } else if (quality == 0) {
        quality = 2;
        globalLoopHelper->statusMessage->show("Mip Map Quality LINEAR");
    }
}

// F6: only the objects still in the world this game; eaten ones keep their setting.
void toggleNormalMapping() {
    for (orvel::scene::SceneObject* object : globalLoopHelper->world->getObjects()) {
        object->toggleNormalMapping();
    }
    globalLoopHelper->statusMessage->show("Normal Mapping ON/OFF");
}

// The settings screen takes every key while it is open, Escape aside; O opens it while no
// game runs (on the start screen, while paused, after a game). True when the key was its.
bool settingsScreenKey(int key) {
    LoopHelper* loop = globalLoopHelper;
    if (key == GLFW_KEY_ESCAPE) {
        return false;
    }
    if (loop->settingsOpen()) {
        loop->pressOnSettings(key);
        return true;
    }
    return key == GLFW_KEY_O && loop->openSettings();
}

void startOrPause(GLFWwindow* window, int key) {
    LoopHelper* loop = globalLoopHelper;
    const KeyBindings& keys = loop->playerSettings().keys;
    if (key == keys.key(KeyBindings::Start) && !loop->started) {
        // A new game starts with no arrow or space held over from the last one: with sticky
        // keys on, a key let go since the last poll still reads as held once. Switching them
        // off forgets such keys (keys held now stay held); they come back on in onKey.
        glfwSetInputMode(window, GLFW_STICKY_KEYS, GLFW_FALSE);
        startGame();
        if (globalSoundHandler->musicEngine != nullptr) {
            globalSoundHandler->musicEngine->play2D(globalSoundHandler->backgroundSound.c_str(),
                                                    true, false, false);
        }
    } else if (key == keys.key(KeyBindings::Pause)) {
        loop->togglePause();
        globalSoundHandler->toggleMute(); // pausing silences, resuming restores
    }
}

} // namespace

void onKey(GLFWwindow* window, int key, int, int action, int) {
    if (action != GLFW_PRESS || settingsScreenKey(key)) {
        return;
    }
    startOrPause(window, key);
    // Sticky keys while a game runs, so a quick tap between two frames still counts.
    glfwSetInputMode(window, GLFW_STICKY_KEYS, gameRunning ? GLFW_TRUE : GLFW_FALSE);

    LoopHelper* loop = globalLoopHelper;
    const KeyBindings& keys = loop->playerSettings().keys;
    if (key == keys.key(KeyBindings::TurnLeft) || key == keys.key(KeyBindings::TurnRight)) {
        if (gameRunning) {
            globalSoundHandler->playTurnSound();
        }
        return;
    }
    switch (key) {
    case GLFW_KEY_ESCAPE:
        // Ends the frame loop as the poll does. The poll alone misses a quick tap between
        // two slow frames while sticky keys are off (no game running).
        glfwSetWindowShouldClose(window, GLFW_TRUE);
        break;
    case GLFW_KEY_E:
        loop->toggleCameraFollow();
        break;
    case GLFW_KEY_M:
        globalSoundHandler->toggleMute();
        break;
    case GLFW_KEY_G:
        loop->toggleGhost();
        break;
    case GLFW_KEY_F1:
        loop->toggleHelp();
        break;
    case GLFW_KEY_F2:
        toggle(loop->showFrameTime, "Frame Time Disabled", "Frame Time Enabled");
        break;
    case GLFW_KEY_F3:
        toggle(loop->wireFrame, "Wire Frame Disabled", "Wire Frame Enabled");
        break;
    case GLFW_KEY_F4:
        cycleTextureSampling(loop->textureSampling);
        break;
    case GLFW_KEY_F5:
        cycleMipMapQuality(loop->mipMapQuality);
        break;
    case GLFW_KEY_F6:
        toggleNormalMapping();
        break;
    case GLFW_KEY_F8:
        toggle(loop->frustumCulling, "View Frustum Culling Disabled",
               "View Frustum Culling Enabled");
        break;
    case GLFW_KEY_F9:
        toggle(loop->transparency, "Transparency disabled", "Transparency enabled");
        break;
    case GLFW_KEY_F11:
        loop->toggleFullScreen();
        break;
    default:
        break;
    }
}

void startGame() {
    globalLoopHelper->beginGame();
}

} // namespace loop
} // namespace orvel
