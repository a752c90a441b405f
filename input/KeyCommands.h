#pragma once

struct GLFWwindow;

namespace orvel {
namespace loop {

// GLFW key callback for the one-shot commands: S start, P pause, E camera, M mute, the turn
// sound, the F-key render toggles, and Escape, which asks the window to close. Releases and
// auto-repeats do nothing.
void onKey(GLFWwindow* window, int key, int scancode, int action, int mods);

// Starts a new game: the world and the game state back to their start, the camera behind
// the hero.
void startGame();

} // namespace loop
} // namespace orvel
