#pragma once

#include "GameFixture.h"

#include <glm/glm.hpp>
#include <string>

namespace orvel {
namespace scene {
class Model;
}
} // namespace orvel

// The whole game in a visible window that has the keyboard focus: xdotool types into it, so
// GLFW polls the keys exactly as in the game. Suites built on it share the X keyboard and
// pointer, so they never run at the same time as each other (see tests/CMakeLists.txt).
class KeyboardFixture : public GameFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Hold or release a key ("Up", "Left", "Right", "space", a letter) and wait until GLFW
    // sees it.
    void keyDown(const std::string& key);
    void keyUp(const std::string& key);
    // Releases a key and waits until the window has seen it, without reading the key's state
    // (which would use up the one press sticky keys keep for a key let go).
    void keyUpUnread(const std::string& key);
    // Puts the X pointer on the window's centre, where mouse look reads no motion.
    void centrePointer();
    // S, as the key callback receives it.
    void startGame();
    orvel::scene::Model* body();
    glm::vec3 heroPosition();

    std::string windowId;

  private:
    static int codeOf(const std::string& key);
    void settle(const std::string& key, int state);
};
