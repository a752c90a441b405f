#include "input/KeyCommands.h"

#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/Globals.h"
#include "render/SceneObject.h"
#include "settings/Settings.h"
#include "view/Camera.h"
#include "view/StatusMessage.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <string>

namespace orvel {
namespace loop {

namespace {

using Command = InputRecord::Command;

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

// The settings screen takes every key while it is open, Escape too (there it closes the
// screen rather than the game); O opens it while no game runs (on the start screen, while
// paused, after a game). True when the key was its.
bool settingsScreenKey(int key) {
    LoopHelper* loop = globalLoopHelper;
    if (loop->settingsOpen()) {
        loop->pressOnSettings(key);
        return true;
    }
    return key == GLFW_KEY_O && loop->openSettings();
}

// Switches GLFW's sticky keys on or off. NOTE: the browser's GLFW has none: there a tap
// that begins and ends between two frames goes unseen.
void setStickyKeys(GLFWwindow* window, bool sticky) {
#ifdef __EMSCRIPTEN__
    (void)window;
    (void)sticky;
#else
    glfwSetInputMode(window, GLFW_STICKY_KEYS, sticky ? GLFW_TRUE : GLFW_FALSE);
#endif
}

// Sticky keys while a game runs, so a quick tap between two frames still counts.
void refreshStickyKeys(GLFWwindow* window) {
    setStickyKeys(window, gameRunning);
}

void startOrPause(GLFWwindow* window, Command command) {
    LoopHelper* loop = globalLoopHelper;
    if (command == Command::Start && !loop->started) {
        // A new game starts with no arrow or space held over from the last one: with sticky
        // keys on, a key let go since the last poll still reads as held once. Switching them
        // off forgets such keys (keys held now stay held); they come back on in runCommand.
        setStickyKeys(window, false);
        startGame();
        if (globalSoundHandler->musicEngine != nullptr) {
            globalSoundHandler->musicEngine->play2D(globalSoundHandler->backgroundSound.c_str(),
                                                    true, false, false);
        }
    } else if (command == Command::Pause) {
        loop->togglePause();
        globalSoundHandler->toggleMute(); // pausing silences, resuming restores
    }
}

} // namespace

void onKey(GLFWwindow* window, int key, int, int action, int) {
    if (action == GLFW_PRESS) {
        pressKey(window, key);
    }
}

std::optional<Command> pressKey(GLFWwindow* window, int key) {
    if (settingsScreenKey(key)) {
        return std::nullopt;
    }
    const std::optional<Command> command = commandOf(key);
    if (command) {
        runCommand(window, *command);
        return command;
    }
    refreshStickyKeys(window);
    if (key == GLFW_KEY_ESCAPE) {
#ifndef __EMSCRIPTEN__
        // Ends the frame loop as the poll does. The poll alone misses a quick tap between
        // two slow frames while sticky keys are off (no game running). A page lives on.
        glfwSetWindowShouldClose(window, GLFW_TRUE);
#endif
    } else if (key == GLFW_KEY_F11) {
        globalLoopHelper->toggleFullScreen();
    }
    return std::nullopt;
}

std::optional<Command> commandOf(int key) {
    const KeyBindings& keys = globalLoopHelper->playerSettings().keys;
    const struct {
        KeyBindings::Action action;
        Command command;
    } bound[] = {
        {KeyBindings::Start, Command::Start},
        {KeyBindings::Pause, Command::Pause},
        {KeyBindings::TurnLeft, Command::TurnLeft},
        {KeyBindings::TurnRight, Command::TurnRight},
    };
    for (const auto& b : bound) {
        if (key == keys.key(b.action)) {
            return b.command;
        }
    }
    switch (key) {
    case GLFW_KEY_E:
        return Command::Camera;
    case GLFW_KEY_M:
        return Command::Mute;
    case GLFW_KEY_G:
        return Command::Ghost;
    case GLFW_KEY_F1:
        return Command::Help;
    case GLFW_KEY_F2:
        return Command::FrameTime;
    case GLFW_KEY_F3:
        return Command::WireFrame;
    case GLFW_KEY_F4:
        return Command::TextureSampling;
    case GLFW_KEY_F5:
        return Command::MipMaps;
    case GLFW_KEY_F6:
        return Command::NormalMapping;
    case GLFW_KEY_F8:
        return Command::Culling;
    case GLFW_KEY_F9:
        return Command::Transparency;
    default:
        return std::nullopt;
    }
}

void runCommand(GLFWwindow* window, Command command) {
    startOrPause(window, command);
    refreshStickyKeys(window);

    LoopHelper* loop = globalLoopHelper;
    switch (command) {
    case Command::Start:
    case Command::Pause:
        break;
    case Command::TurnLeft:
    case Command::TurnRight:
        if (gameRunning) {
            globalSoundHandler->playTurnSound();
        }
        break;
    case Command::Camera:
        loop->toggleCameraFollow();
        break;
    case Command::Mute:
        globalSoundHandler->toggleMute();
        break;
    case Command::Ghost:
        loop->toggleGhost();
        break;
    case Command::Help:
        loop->toggleHelp();
        break;
    case Command::FrameTime:
        toggle(loop->showFrameTime, "Frame Time Disabled", "Frame Time Enabled");
        break;
    case Command::WireFrame:
#ifdef __EMSCRIPTEN__
        // WebGL draws no polygons as lines: the browser build says so and draws on as it was.
        loop->statusMessage->show("No Wire Frame in the browser");
#else
        toggle(loop->wireFrame, "Wire Frame Disabled", "Wire Frame Enabled");
#endif
        break;
    case Command::TextureSampling:
        cycleTextureSampling(loop->textureSampling);
        break;
    case Command::MipMaps:
        cycleMipMapQuality(loop->mipMapQuality);
        break;
    case Command::NormalMapping:
        toggleNormalMapping();
        break;
    case Command::Culling:
        toggle(loop->frustumCulling, "View Frustum Culling Disabled",
               "View Frustum Culling Enabled");
        break;
    case Command::Transparency:
        toggle(loop->transparency, "Transparency disabled", "Transparency enabled");
        break;
    }
}

void startGame() {
    globalLoopHelper->beginGame();
}

} // namespace loop
} // namespace orvel
