#pragma once

struct GLFWwindow;

namespace orvel {
namespace loop {

// The one-shot key commands, with a GLFW key callback's arguments: S start, P pause, E camera,
// M mute, the turn sound, the F-key render toggles, and Escape, which asks the window to close.
// Releases and auto-repeats do nothing. The game runs the presses of each tick's input
// through it; the window's key callback (InputHandler::queueKey) only queues them, but for
// Escape and F11, which it passes on at once.
void onKey(GLFWwindow* window, int key, int scancode, int action, int mods);

// Starts a new game: the world and the game state back to their start, the camera behind
// the hero.
void startGame();

} // namespace loop
} // namespace orvel
