#pragma once

#include "replay/InputRecord.h"

#include <optional>

struct GLFWwindow;

namespace orvel {
namespace loop {

// The one-shot key commands, with a GLFW key callback's arguments: S start, P pause, E camera,
// M mute, the turn sound, the F-key render toggles, and Escape, which asks the window to close.
// Releases and auto-repeats do nothing. The game runs the presses of each tick's input
// through pressKey, which turns them into the tick's commands; the window's key callback
// (InputHandler::queueKey) only queues them, but for Escape and F11, which it passes on at once.
void onKey(GLFWwindow* window, int key, int scancode, int action, int mods);

// A press of `key` in a tick: the settings screen takes it while open (O opens it where it
// may); Escape and F11 act; any other key runs the command it gives on the player's keys,
// which is returned for the tick's record. Nothing for a key that gives no command.
std::optional<InputRecord::Command> pressKey(GLFWwindow* window, int key);

// The command a press of `key` gives: start, pause and the turns on the keys the player has
// chosen, the others on their fixed keys (E, M, G and the F-keys but F7 and F11).
std::optional<InputRecord::Command> commandOf(int key);

// Runs one command of a tick, the player's or a replay's.
void runCommand(GLFWwindow* window, InputRecord::Command command);

// Starts a new game: the world and the game state back to their start, the camera behind
// the hero.
void startGame();

} // namespace loop
} // namespace orvel
