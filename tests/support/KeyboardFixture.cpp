/*
 * Drives the game with real key events: xdotool sends them to the X server, which hands them to
 * the focused window. They arrive some time after the command, so each key method pumps GLFW
 * events until the change shows, and fails the test if it doesn't. SetUp therefore has to focus
 * the window before a key is sent.
 */
#include "KeyboardFixture.h"

#include "ChildProcess.h"
#include "game/LoopHelper.h"
#include "input/InputHandler.h"
#include "input/KeyCommands.h"
#include "render/Model.h"
#include "world/Hero.h"
#include "world/World.h"

#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>
#include <cctype>

namespace {

// The last key the window saw released; the game's key callback still runs.
int lastReleased = GLFW_KEY_UNKNOWN;
void noteRelease(GLFWwindow* window, int key, int scancode, int action, int mods) {
    if (action == GLFW_RELEASE) {
        lastReleased = key;
    }
    orvel::loop::InputHandler::queueKey(window, key, scancode, action, mods);
}

} // namespace

void KeyboardFixture::SetUp() {
    GameFixture::SetUp();
    build(true);
    windowId = std::to_string(glfwGetX11Window(context->window));
    captureOutput({"xdotool", "windowfocus", "--sync", windowId});
    glfwPollEvents();
}

void KeyboardFixture::TearDown() {
    // The X server outlives the window, so a key left held by a test that stopped early would
    // still be down for the next one.
    for (const char* key : {"Up", "Left", "Right", "space", "w"}) {
        captureOutput({"xdotool", "keyup", key});
    }
    GameFixture::TearDown();
}

void KeyboardFixture::keyDown(const std::string& key) {
    captureOutput({"xdotool", "keydown", key});
    settle(key, GLFW_PRESS);
}

void KeyboardFixture::keyUp(const std::string& key) {
    captureOutput({"xdotool", "keyup", key});
    settle(key, GLFW_RELEASE);
}

void KeyboardFixture::keyUpUnread(const std::string& key) {
    // Forgets earlier releases, so that an old one of the same key can't end the wait below.
    lastReleased = GLFW_KEY_UNKNOWN;
    glfwSetKeyCallback(context->window, noteRelease);
    captureOutput({"xdotool", "keyup", key});
    for (int i = 0; i < 100 && lastReleased != codeOf(key); ++i) {
        glfwWaitEventsTimeout(0.02);
    }
    // Restored before the assertion, which returns from the method when it fails.
    glfwSetKeyCallback(context->window, orvel::loop::InputHandler::queueKey);
    ASSERT_EQ(lastReleased, codeOf(key)) << key;
}

int KeyboardFixture::codeOf(const std::string& key) {
    if (key.size() == 1) {
        // GLFW numbers letter keys by their ASCII capitals: "w" gives 87, which is GLFW_KEY_W.
        return std::toupper(static_cast<unsigned char>(key[0])); // a letter: its capital
    }
    return key == "Up"      ? GLFW_KEY_UP
           : key == "Left"  ? GLFW_KEY_LEFT
           : key == "Right" ? GLFW_KEY_RIGHT
                            : GLFW_KEY_SPACE;
}

void KeyboardFixture::settle(const std::string& key, int state) {
    const int code = codeOf(key);
    // At most 100 waits of up to 20 ms, so about two seconds before the assertion decides.
    for (int i = 0; i < 100 && glfwGetKey(context->window, code) != state; ++i) {
        glfwWaitEventsTimeout(0.02);
    }
    ASSERT_EQ(glfwGetKey(context->window, code), state) << key;
}

void KeyboardFixture::centrePointer() {
    captureOutput({"xdotool", "mousemove", "--window", windowId, std::to_string(kWidth / 2),
                   std::to_string(kHeight / 2)});
}

void KeyboardFixture::startGame() {
    // Calls the callback directly, so it needs neither the X server nor the focus.
    orvel::loop::onKey(context->window, GLFW_KEY_S, 0, GLFW_PRESS, 0);
}

orvel::scene::Model* KeyboardFixture::body() {
    return loop->world->hero->body;
}

glm::vec3 KeyboardFixture::heroPosition() {
    return body()->position();
}
