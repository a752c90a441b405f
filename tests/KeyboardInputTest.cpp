// Hero control through real key presses, typed into the game's window with xdotool.

#include "KeyboardFixture.h"

#include "ChildProcess.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "input/KeyCommands.h"
#include "render/Model.h"
#include "settings/Settings.h"
#include "view/Camera.h"
#include "world/GamePath.h"
#include "world/Hero.h"
#include "world/World.h"

#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace {

class KeyboardInputTest : public KeyboardFixture {};

} // namespace

TEST_F(KeyboardInputTest, NothingMovesWhileNoGameRuns) {
    const glm::mat4 start = body()->modelMatrix;
    glfwSetCursorPos(context->window, 10.0, 10.0);
    const float distance = loop->camera->distance;
    keyDown("Up");
    keyDown("Left");
    step(20, 0.05f);
    EXPECT_EQ(body()->modelMatrix, start);
    double x = 0.0;
    double y = 0.0;
    glfwGetCursorPos(context->window, &x, &y);
    EXPECT_NEAR(x, 10.0, 1.0); // not re-centred
    EXPECT_NEAR(y, 10.0, 1.0);
    // The wheel zooms at any time: in for an upward scroll, out otherwise.
    orvel::loop::InputHandler::onScroll(context->window, 0.0, 1.0);
    EXPECT_FLOAT_EQ(loop->camera->distance, distance - 2.0f);
    orvel::loop::InputHandler::onScroll(context->window, 1.0, 0.0);
    EXPECT_FLOAT_EQ(loop->camera->distance, distance);
}

TEST_F(KeyboardInputTest, ArrowsTurnAndRunTheHero) {
    startGame();
    centrePointer();
    keyDown("Left");
    keyDown("Right");
    const glm::mat4 heading = body()->rotationMatrix;
    step(10, 0.02f);
    // Both together cancel (the mouse does not move).
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(body()->rotationMatrix[c][r], heading[c][r], 1e-4f);
        }
    }
    keyUp("Right");
    centrePointer();
    step(1, 0.1f); // LEFT alone: +15 degrees in 0.1 s
    const glm::vec3 forward = glm::vec3(body()->rotationMatrix * glm::vec4(0, 0, 1, 0));
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 15.0f, 0.05f);
    keyUp("Left");

    // Running along the turned heading: 15 world units per second.
    const glm::vec3 before = heroPosition();
    keyDown("Up");
    centrePointer();
    step(1, 1.0 / 60.0); // one tick
    const glm::vec3 moved = heroPosition() - before;
    EXPECT_NEAR(glm::length(glm::vec2(moved.x, moved.z)), 0.25f, 1e-3f);
    EXPECT_NEAR(std::atan2(moved.x, moved.z), glm::radians(15.0f), 1e-3f);
}

TEST_F(KeyboardInputTest, JumpRisesThreeUnitsAndLandsOnThePlatform) {
    startGame();
    const float startY = heroPosition().y; // 2.5, on top of the start ball
    keyDown("space");
    float highest = startY;
    for (int i = 0; i < 60; ++i) {
        step(1, 0.02f);
        highest = std::max(highest, heroPosition().y);
    }
    keyUp("space");
    EXPECT_GE(highest, startY + 3.0f);
    EXPECT_LE(highest, startY + 3.0f + 0.3f); // overshoots by at most one frame's rise
    step(100, 0.02f);
    EXPECT_NEAR(heroPosition().y, startY, 0.31f); // back on the ball's top, within a step
    EXPECT_LE(heroPosition().y, startY);
    EXPECT_FALSE(loop->gameState->isOver());
}

TEST_F(KeyboardInputTest, RunningIntoAPlatformsSideStepsUp) {
    startGame();
    // Deck chair 1 stands at (5, 1, 38) with its seat 3.0 high; the hero stands on the deck
    // just in front of it, lower than the seat.
    orvel::scene::SceneObject* chair = loop->world->path->platforms.at(1);
    body()->modelMatrix =
        glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(5.0f, 1.5f, 37.0f)), glm::vec3(3.0f));
    step(1, 1.0 / 60.0); // one tick standing: the rules find the chair
    ASSERT_EQ(loop->gameState->currentPlatform, chair);
    keyDown("Up");
    step(1, 1.0 / 60.0); // one tick running
    const glm::vec3 after = heroPosition();
    EXPECT_NEAR(after.z, 37.0f, 1e-4f);       // the forward move was taken back
    EXPECT_NEAR(after.y, 1.5f + 0.3f, 1e-4f); // and the hero stepped up
}

TEST_F(KeyboardInputTest, ANewGameStartsWithOnlyTheKeysHeldAtItsStart) {
    struct Case {
        const char* name;
        bool letGo; // the arrow is released between the end of one game and the next start
    };
    for (const Case& c : {Case{"let go", true}, Case{"still held", false}}) {
        SCOPED_TRACE(c.name);
        startGame(); // sticky keys on
        centrePointer();
        keyDown("Up");
        loop->gameState->lives = 0;
        step(1, 0.0); // the game ends; sticky keys stay on until the next key press
        ASSERT_FALSE(loop->started);
        if (c.letGo) {
            keyUpUnread("Up");
        }

        startGame();
        const glm::vec3 start = heroPosition();
        EXPECT_EQ(glfwGetKey(context->window, GLFW_KEY_UP), c.letGo ? GLFW_RELEASE : GLFW_PRESS);
        step(1, 0.1);
        const float ran = glm::length(glm::vec2(heroPosition().x, heroPosition().z) -
                                      glm::vec2(start.x, start.z));
        EXPECT_NEAR(ran, c.letGo ? 0.0f : 1.5f, 1e-3f); // 15 world units per second
        keyUp("Up");
    }
}

TEST_F(KeyboardInputTest, ThePointerTurnsTheHeroAndTiltsTheCameraOnlyWhileTheGameHasTheFocus) {
    startGame();
    step(1, 1.0 / 60.0); // the first look re-centres the pointer
    auto pointerAt = [&](int x, int y) {
        captureOutput(
            {"xdotool", "mousemove", "--window", windowId, std::to_string(x), std::to_string(y)});
    };
    auto heading = [&] {
        const glm::vec3 forward = glm::vec3(body()->rotationMatrix * glm::vec4(0, 0, 1, 0));
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    const int cx = kWidth / 2;
    const int cy = kHeight / 2;

    // 40 pixels right and 30 up: 0.01 degrees a pixel, turning right and tilting up.
    float pitch = loop->camera->pitch;
    float turned = heading();
    pointerAt(cx + 40, cy - 30);
    step(1, 1.0 / 60.0);
    EXPECT_NEAR(heading() - turned, -0.4f, 1e-3f);
    EXPECT_NEAR(loop->camera->pitch - pitch, 0.3f, 1e-4f);
    double x = 0.0;
    double y = 0.0;
    glfwGetCursorPos(context->window, &x, &y);
    EXPECT_NEAR(x, cx, 1.0) << "not re-centred";
    EXPECT_NEAR(y, cy, 1.0);

    // Another window takes the focus: the pointer neither turns the game nor is pulled back.
    glfwWindowHint(GLFW_VISIBLE, GLFW_TRUE);
    GLFWwindow* other = glfwCreateWindow(100, 100, "other", nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    captureOutput({"xdotool", "windowfocus", "--sync", std::to_string(glfwGetX11Window(other))});
    pitch = loop->camera->pitch;
    turned = heading();
    pointerAt(cx + 40, cy - 30);
    step(1, 1.0 / 60.0);
    EXPECT_NEAR(heading(), turned, 1e-4f);
    EXPECT_FLOAT_EQ(loop->camera->pitch, pitch);
    glfwGetCursorPos(context->window, &x, &y);
    EXPECT_NEAR(x, cx + 40, 1.0) << "pulled back while in the background";
    glfwDestroyWindow(other);
}

TEST_F(KeyboardInputTest, ThePlayersKeysRunTheHeroAndThePointerTurnsAtTheirSpeed) {
    Settings settings;
    ASSERT_EQ(settings.keys.bind(KeyBindings::Run, GLFW_KEY_W), "");
    settings.mouseSpeed = 250;
    settings.invertMouse = true;
    loop->useSettings(&settings, ""); // kept nowhere
    startGame();
    centrePointer();
    step(1, 1.0 / 60.0);

    // The arrow that ran the cat no longer does; W does, at the same speed.
    const struct {
        const char* key;
        float ran; // world units in 0.1 s
    } keys[] = {{"Up", 0.0f}, {"w", 1.5f}};
    for (const auto& k : keys) {
        const glm::vec3 before = heroPosition();
        keyDown(k.key);
        centrePointer();
        step(1, 0.1);
        keyUp(k.key);
        const glm::vec3 moved = heroPosition() - before;
        EXPECT_NEAR(glm::length(glm::vec2(moved.x, moved.z)), k.ran, 1e-3f) << k.key;
    }

    // 40 pixels right and 30 up at 250 %: 0.025 degrees a pixel, the camera tilting down as
    // the vertical axis is inverted.
    auto heading = [&] {
        const glm::vec3 forward = glm::vec3(body()->rotationMatrix * glm::vec4(0, 0, 1, 0));
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    const float pitch = loop->camera->pitch;
    const float turned = heading();
    captureOutput({"xdotool", "mousemove", "--window", windowId, std::to_string(kWidth / 2 + 40),
                   std::to_string(kHeight / 2 - 30)});
    step(1, 1.0 / 60.0);
    EXPECT_NEAR(heading() - turned, -1.0f, 1e-3f);
    EXPECT_NEAR(loop->camera->pitch - pitch, -0.75f, 1e-4f);
}
