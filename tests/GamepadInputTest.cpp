// The gamepad as the game reads it: the mapping from hand-made pad states (no device needed),
// then the pad driving the whole game through the input handler.

#include "GameFixture.h"

#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/GamepadInput.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "input/KeyCommands.h"
#include "render/Model.h"
#include "view/Camera.h"
#include "world/Hero.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using orvel::loop::GamepadInput;

namespace {

// A pad state built by hand: everything released and at rest unless set.
struct Pad {
    GLFWgamepadstate state{};
    Pad& press(int button) {
        state.buttons[button] = GLFW_PRESS;
        return *this;
    }
    Pad& axis(int which, float value) {
        state.axes[which] = value;
        return *this;
    }
    // Real pads rest their triggers at -1; the game uses neither.
    Pad& triggersAtRest() {
        return axis(GLFW_GAMEPAD_AXIS_LEFT_TRIGGER, -1.0f)
            .axis(GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER, -1.0f);
    }
};

Pad pad() {
    return Pad{};
}

GamepadInput::Held held(bool run, bool turnLeft, bool turnRight, bool jump) {
    GamepadInput::Held h;
    h.run = run;
    h.turnLeft = turnLeft;
    h.turnRight = turnRight;
    h.jump = jump;
    return h;
}

const GamepadInput::Held kNothing = held(false, false, false, false);

struct MappingCase {
    std::string name;
    GamepadInput::Held keyboard; // keys held at the same time
    Pad before;
    Pad now;
    GamepadInput::Held expected;   // keyboard and pad together
    std::vector<int> expectedKeys; // presses handed on as keys, in order
    float expectedYaw = 0.0f;      // degrees per second
    float expectedPitch = 0.0f;    // degrees per second
};

std::string describe(const GamepadInput::Held& h) {
    return std::string("run=") + (h.run ? "1" : "0") + " left=" + (h.turnLeft ? "1" : "0") +
           " right=" + (h.turnRight ? "1" : "0") + " jump=" + (h.jump ? "1" : "0");
}

} // namespace

TEST(GamepadInputTest, MapsPadStatesToTheGamesControls) {
    using K = std::vector<int>;
    const float full = 1.0f;
    const float yaw = GamepadInput::kLookYawSpeed;
    const float pitch = GamepadInput::kLookPitchSpeed;
    const std::vector<MappingCase> cases = {
        // Dead zone: a resting or barely touched stick does nothing.
        {"resting pad", kNothing, pad(), pad(), kNothing, K{}},
        {"resting triggers", kNothing, pad(), pad().triggersAtRest(), kNothing, K{}},
        {"sticks inside the dead zone", kNothing, pad(),
         pad()
             .axis(GLFW_GAMEPAD_AXIS_LEFT_X, -0.24f)
             .axis(GLFW_GAMEPAD_AXIS_LEFT_Y, -0.24f)
             .axis(GLFW_GAMEPAD_AXIS_RIGHT_X, 0.24f)
             .axis(GLFW_GAMEPAD_AXIS_RIGHT_Y, -0.25f),
         kNothing, K{}},
        // Left stick: up runs, sideways turns, down does nothing (the cat never backs up).
        {"left stick up runs", kNothing, pad(), pad().axis(GLFW_GAMEPAD_AXIS_LEFT_Y, -0.3f),
         held(true, false, false, false), K{}},
        {"left stick down does nothing", kNothing, pad(),
         pad().axis(GLFW_GAMEPAD_AXIS_LEFT_Y, full), kNothing, K{}},
        {"left stick left begins a turn", kNothing, pad(),
         pad().axis(GLFW_GAMEPAD_AXIS_LEFT_X, -0.6f), held(false, true, false, false),
         K{GLFW_KEY_LEFT}},
        {"left stick kept right turns without a new press", kNothing,
         pad().axis(GLFW_GAMEPAD_AXIS_LEFT_X, full), pad().axis(GLFW_GAMEPAD_AXIS_LEFT_X, 0.5f),
         held(false, false, true, false), K{}},
        {"left stick diagonal runs and turns", kNothing, pad(),
         pad().axis(GLFW_GAMEPAD_AXIS_LEFT_X, 0.7f).axis(GLFW_GAMEPAD_AXIS_LEFT_Y, -0.7f),
         held(true, false, true, false), K{GLFW_KEY_RIGHT}},
        // D-pad: the same controls as the stick.
        {"d-pad up runs", kNothing, pad(), pad().press(GLFW_GAMEPAD_BUTTON_DPAD_UP),
         held(true, false, false, false), K{}},
        {"d-pad down does nothing", kNothing, pad(), pad().press(GLFW_GAMEPAD_BUTTON_DPAD_DOWN),
         kNothing, K{}},
        {"d-pad left begins a turn", kNothing, pad(), pad().press(GLFW_GAMEPAD_BUTTON_DPAD_LEFT),
         held(false, true, false, false), K{GLFW_KEY_LEFT}},
        {"d-pad right held on", kNothing, pad().press(GLFW_GAMEPAD_BUTTON_DPAD_RIGHT),
         pad().press(GLFW_GAMEPAD_BUTTON_DPAD_RIGHT), held(false, false, true, false), K{}},
        {"d-pad taking over from the stick is no new turn", kNothing,
         pad().axis(GLFW_GAMEPAD_AXIS_LEFT_X, -full), pad().press(GLFW_GAMEPAD_BUTTON_DPAD_LEFT),
         held(false, true, false, false), K{}},
        {"d-pad and stick both left", kNothing, pad(),
         pad().press(GLFW_GAMEPAD_BUTTON_DPAD_LEFT).axis(GLFW_GAMEPAD_AXIS_LEFT_X, -full),
         held(false, true, false, false), K{GLFW_KEY_LEFT}},
        // A jumps for as long as it is held.
        {"A jumps", kNothing, pad(), pad().press(GLFW_GAMEPAD_BUTTON_A),
         held(false, false, false, true), K{}},
        {"A held on keeps jumping", kNothing, pad().press(GLFW_GAMEPAD_BUTTON_A),
         pad().press(GLFW_GAMEPAD_BUTTON_A), held(false, false, false, true), K{}},
        {"other buttons do nothing", kNothing, pad(),
         pad()
             .press(GLFW_GAMEPAD_BUTTON_B)
             .press(GLFW_GAMEPAD_BUTTON_X)
             .press(GLFW_GAMEPAD_BUTTON_Y)
             .press(GLFW_GAMEPAD_BUTTON_GUIDE)
             .press(GLFW_GAMEPAD_BUTTON_LEFT_BUMPER),
         kNothing, K{}},
        // Start and Back act once per press.
        {"Start pressed is S", kNothing, pad(), pad().press(GLFW_GAMEPAD_BUTTON_START), kNothing,
         K{GLFW_KEY_S}},
        {"Start held on is nothing more", kNothing, pad().press(GLFW_GAMEPAD_BUTTON_START),
         pad().press(GLFW_GAMEPAD_BUTTON_START), kNothing, K{}},
        {"Start let go is nothing", kNothing, pad().press(GLFW_GAMEPAD_BUTTON_START), pad(),
         kNothing, K{}},
        {"Back pressed is P", kNothing, pad(), pad().press(GLFW_GAMEPAD_BUTTON_BACK), kNothing,
         K{GLFW_KEY_P}},
        {"Back held on is nothing more", kNothing, pad().press(GLFW_GAMEPAD_BUTTON_BACK),
         pad().press(GLFW_GAMEPAD_BUTTON_BACK), kNothing, K{}},
        {"Start and Back at once", kNothing, pad(),
         pad().press(GLFW_GAMEPAD_BUTTON_START).press(GLFW_GAMEPAD_BUTTON_BACK), kNothing,
         K{GLFW_KEY_S, GLFW_KEY_P}},
        // Right stick: a look rate, zero at the dead zone's edge, full at full deflection.
        {"right stick full right turns right", kNothing, pad(),
         pad().axis(GLFW_GAMEPAD_AXIS_RIGHT_X, full), kNothing, K{}, -yaw, 0.0f},
        {"right stick full left turns left", kNothing, pad(),
         pad().axis(GLFW_GAMEPAD_AXIS_RIGHT_X, -full), kNothing, K{}, yaw, 0.0f},
        {"right stick half way past the dead zone", kNothing, pad(),
         pad().axis(GLFW_GAMEPAD_AXIS_RIGHT_X, 0.625f), kNothing, K{}, -yaw * 0.5f, 0.0f},
        {"right stick up looks as the mouse moving up", kNothing, pad(),
         pad().axis(GLFW_GAMEPAD_AXIS_RIGHT_Y, -full), kNothing, K{}, 0.0f, pitch},
        {"right stick down", kNothing, pad(), pad().axis(GLFW_GAMEPAD_AXIS_RIGHT_Y, full), kNothing,
         K{}, 0.0f, -pitch},
        {"right stick moves nothing else", kNothing, pad(),
         pad().axis(GLFW_GAMEPAD_AXIS_RIGHT_X, -full).axis(GLFW_GAMEPAD_AXIS_RIGHT_Y, full),
         kNothing, K{}, yaw, -pitch},
        // Keyboard and pad together: either one held counts.
        {"keys alone", held(true, true, false, true), pad(), pad(), held(true, true, false, true),
         K{}},
        {"Up key and pad turning", held(true, false, false, false), pad(),
         pad().axis(GLFW_GAMEPAD_AXIS_LEFT_X, -full), held(true, true, false, false),
         K{GLFW_KEY_LEFT}},
        {"space and A", held(false, false, false, true), pad(), pad().press(GLFW_GAMEPAD_BUTTON_A),
         held(false, false, false, true), K{}},
        {"Left key and pad right (the handler cancels them)", held(false, true, false, false),
         pad(), pad().press(GLFW_GAMEPAD_BUTTON_DPAD_RIGHT), held(false, true, true, false),
         K{GLFW_KEY_RIGHT}},
        {"everything at once", held(false, false, true, false), pad(),
         pad()
             .press(GLFW_GAMEPAD_BUTTON_DPAD_UP)
             .press(GLFW_GAMEPAD_BUTTON_A)
             .axis(GLFW_GAMEPAD_AXIS_LEFT_X, -full)
             .axis(GLFW_GAMEPAD_AXIS_RIGHT_X, full),
         held(true, true, true, true), K{GLFW_KEY_LEFT}, -yaw, 0.0f},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GamepadInput::Reading reading = GamepadInput::read(c.now.state, c.before.state);
        const GamepadInput::Held both = c.keyboard | reading.held;
        EXPECT_EQ(describe(both), describe(c.expected));
        EXPECT_EQ(reading.pressedKeys, c.expectedKeys);
        EXPECT_NEAR(reading.yawSpeed, c.expectedYaw, 1e-4f);
        EXPECT_NEAR(reading.pitchSpeed, c.expectedPitch, 1e-4f);
    }
}

TEST(GamepadInputTest, UpdatesCountEachPressOnceAcrossReadings) {
    struct Reading {
        const char* what;
        bool connected; // false: no pad
        Pad state;
        std::vector<int> expectedKeys;
        bool expectedRun;
    };
    const Pad start = pad().press(GLFW_GAMEPAD_BUTTON_START);
    const Pad back = pad().press(GLFW_GAMEPAD_BUTTON_BACK);
    const Pad run = pad().axis(GLFW_GAMEPAD_AXIS_LEFT_Y, -1.0f);
    const std::vector<Reading> sequence = {
        {"no pad", false, pad(), {}, false},
        {"Start held as the pad arrives", true, start, {GLFW_KEY_S}, false},
        {"Start still held", true, start, {}, false},
        {"Start still held again", true, start, {}, false},
        {"released", true, pad(), {}, false},
        {"pressed again", true, start, {GLFW_KEY_S}, false},
        {"Back instead", true, back, {GLFW_KEY_P}, false},
        {"running", true, run, {}, true},
        {"pad gone: nothing held", false, run, {}, false},
        {"back with Back held", true, back, {GLFW_KEY_P}, false},
    };
    GamepadInput gamepad;
    EXPECT_FALSE(gamepad.connected());
    for (const Reading& r : sequence) {
        SCOPED_TRACE(r.what);
        const GamepadInput::Reading& reading =
            gamepad.update(r.connected ? &r.state.state : nullptr);
        EXPECT_EQ(gamepad.connected(), r.connected);
        EXPECT_EQ(reading.pressedKeys, r.expectedKeys);
        EXPECT_EQ(reading.held.run, r.expectedRun);
    }
}

TEST(GamepadInputTest, OnAMenuTheDpadAndStickAreTheArrowsAndAIsEnter) {
    const struct {
        const char* what;
        Pad before;
        Pad now;
        std::vector<int> expectedKeys;
    } cases[] = {
        {"d-pad up", pad(), pad().press(GLFW_GAMEPAD_BUTTON_DPAD_UP), {GLFW_KEY_UP}},
        {"d-pad down", pad(), pad().press(GLFW_GAMEPAD_BUTTON_DPAD_DOWN), {GLFW_KEY_DOWN}},
        {"stick pulled back", pad(), pad().axis(GLFW_GAMEPAD_AXIS_LEFT_Y, 0.8f), {GLFW_KEY_DOWN}},
        {"stick pushed up", pad(), pad().axis(GLFW_GAMEPAD_AXIS_LEFT_Y, -0.8f), {GLFW_KEY_UP}},
        {"d-pad left", pad(), pad().press(GLFW_GAMEPAD_BUTTON_DPAD_LEFT), {GLFW_KEY_LEFT}},
        {"d-pad right", pad(), pad().press(GLFW_GAMEPAD_BUTTON_DPAD_RIGHT), {GLFW_KEY_RIGHT}},
        {"A", pad(), pad().press(GLFW_GAMEPAD_BUTTON_A), {GLFW_KEY_ENTER}},
        {"held on: once per press",
         pad().press(GLFW_GAMEPAD_BUTTON_DPAD_DOWN),
         pad().press(GLFW_GAMEPAD_BUTTON_DPAD_DOWN),
         {}},
        {"within the dead zone", pad(), pad().axis(GLFW_GAMEPAD_AXIS_LEFT_Y, 0.2f), {}},
        {"Start is no menu key", pad(), pad().press(GLFW_GAMEPAD_BUTTON_START), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GamepadInput::read(c.now.state, c.before.state).menuKeys, c.expectedKeys)
            << c.what;
    }
}

namespace {

// The whole game with the pad's states handed to the input handler step by step.
class GamepadGameTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        build(false);
    }
    void steps(int count, float seconds, const Pad& state) {
        // As the frame steps run them: the hero's step, then the rules'.
        for (int i = 0; i < count; ++i) {
            input->step(seconds, &state.state);
            loop->step(seconds);
        }
    }
    void placeHero(glm::vec3 position) {
        loop->world->hero->body->modelMatrix =
            glm::scale(glm::translate(glm::mat4(1.0f), position), glm::vec3(3.0f));
        loop->world->hero->body->rotationMatrix = glm::mat4(1.0f);
    }
    glm::vec3 heroPosition() { return loop->world->hero->body->position(); }
    // The hero's heading about the vertical axis, degrees.
    float heading() {
        const glm::vec4 forward = loop->world->hero->body->rotationMatrix * glm::vec4(0, 0, 1, 0);
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
};

} // namespace

TEST_F(GamepadGameTest, StartAndBackGoThroughTheKeyCommands) {
    // Back before the first game behaves as P does: the hero may move, the sound mutes.
    steps(1, 0.01f, pad().press(GLFW_GAMEPAD_BUTTON_BACK));
    EXPECT_TRUE(gameRunning);
    EXPECT_TRUE(sound->muted);
    steps(1, 0.01f, pad());
    steps(1, 0.01f, pad().press(GLFW_GAMEPAD_BUTTON_BACK));
    EXPECT_FALSE(gameRunning);
    EXPECT_TRUE(loop->paused);
    EXPECT_FALSE(sound->muted);
    steps(1, 0.01f, pad().press(GLFW_GAMEPAD_BUTTON_BACK)); // held on: nothing
    EXPECT_TRUE(loop->paused);
    steps(1, 0.01f, pad());
    steps(1, 0.01f, pad().press(GLFW_GAMEPAD_BUTTON_BACK));
    EXPECT_FALSE(loop->paused);
    steps(1, 0.01f, pad());

    // Start begins a game as S does: camera attached, music, sticky keys.
    loop->camera->attached = false;
    steps(1, 0.01f, pad().press(GLFW_GAMEPAD_BUTTON_START));
    EXPECT_TRUE(loop->started);
    EXPECT_TRUE(gameRunning);
    EXPECT_TRUE(loop->camera->attached);
    EXPECT_TRUE(sound->musicEngine->isCurrentlyPlaying(sound->backgroundSound.c_str()));
    EXPECT_EQ(glfwGetInputMode(context->window, GLFW_STICKY_KEYS), GLFW_TRUE);

    // Start held on does not start the game again.
    loop->gameState->miceLeft -= 1;
    const int miceLeft = loop->gameState->miceLeft;
    steps(30, 0.01f, pad().press(GLFW_GAMEPAD_BUTTON_START));
    EXPECT_EQ(loop->gameState->miceLeft, miceLeft);

    // Back pauses: the hero no longer moves with the stick.
    steps(1, 0.01f, pad().press(GLFW_GAMEPAD_BUTTON_BACK));
    EXPECT_TRUE(loop->paused);
    EXPECT_FALSE(gameRunning);
    const glm::vec3 before = heroPosition();
    steps(30, 0.01f, pad().axis(GLFW_GAMEPAD_AXIS_LEFT_Y, -1.0f));
    EXPECT_EQ(heroPosition(), before);
}

TEST_F(GamepadGameTest, StickAndDpadRunAndTurnAsTheArrowsDo) {
    orvel::loop::onKey(context->window, GLFW_KEY_S, 0, GLFW_PRESS, 0);
    struct Case {
        const char* what;
        Pad state;
        float expectedDistance; // world units covered in the steps, on the deck
        float expectedTurn;     // degrees, positive to the left
    };
    // 12 steps of 1/60 s: 5 model units a second, three times that in the world; 150 degrees
    // a second.
    const int count = 12;
    const float seconds = 1.0f / 60.0f;
    const float run = count * seconds * HeroControl::kMoveSpeed * 3.0f;
    const float turn = count * seconds * HeroControl::kTurnSpeed;
    const std::vector<Case> cases = {
        {"resting pad", pad().triggersAtRest(), 0.0f, 0.0f},
        {"stick inside the dead zone", pad().axis(GLFW_GAMEPAD_AXIS_LEFT_Y, -0.2f), 0.0f, 0.0f},
        {"stick up", pad().axis(GLFW_GAMEPAD_AXIS_LEFT_Y, -1.0f), run, 0.0f},
        {"d-pad up", pad().press(GLFW_GAMEPAD_BUTTON_DPAD_UP), run, 0.0f},
        {"stick left", pad().axis(GLFW_GAMEPAD_AXIS_LEFT_X, -1.0f), 0.0f, turn},
        {"d-pad right", pad().press(GLFW_GAMEPAD_BUTTON_DPAD_RIGHT), 0.0f, -turn},
        {"d-pad left and stick right cancel",
         pad().press(GLFW_GAMEPAD_BUTTON_DPAD_LEFT).axis(GLFW_GAMEPAD_AXIS_LEFT_X, 1.0f), 0.0f,
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        placeHero(glm::vec3(34.0f, 1.5f, 0.0f)); // on the deck, facing along +z
        steps(1, 0.0f, pad());
        const glm::vec3 start = heroPosition();
        steps(count, seconds, c.state);
        const glm::vec3 end = heroPosition();
        EXPECT_NEAR(end.y, start.y, 1e-4f);
        EXPECT_NEAR(glm::length(glm::vec2(end.x - start.x, end.z - start.z)), c.expectedDistance,
                    1e-3f);
        EXPECT_NEAR(heading(), c.expectedTurn, 1e-2f);
    }
}

TEST_F(GamepadGameTest, AJumpsAsSpaceDoes) {
    orvel::loop::onKey(context->window, GLFW_KEY_S, 0, GLFW_PRESS, 0);
    placeHero(glm::vec3(34.0f, 1.5f, 0.0f));
    steps(1, 0.0f, pad());
    // Rises while A is held to the jump's height (overshooting by less than a step of a
    // quarter unit), then falls back to the deck once A is let go.
    const float deck = HeroControl::kDeckHeight;
    const float top = deck + HeroControl::kJumpHeight;
    float highest = heroPosition().y;
    for (int i = 0; i < 14; ++i) {
        steps(1, 1.0f / 60.0f, pad().press(GLFW_GAMEPAD_BUTTON_A));
        highest = std::fmax(highest, heroPosition().y);
    }
    EXPECT_GE(highest, top - 1e-3f);
    EXPECT_LE(highest, top + 0.25f + 1e-3f);
    steps(60, 1.0f / 60.0f, pad());
    EXPECT_LE(heroPosition().y, deck + 1e-4f);
    EXPECT_GT(heroPosition().y, deck - 0.25f - 1e-4f);
}

TEST_F(GamepadGameTest, RightStickLooksAtTheSameRateAtAnyStepLength) {
    orvel::loop::onKey(context->window, GLFW_KEY_S, 0, GLFW_PRESS, 0);
    struct Case {
        int count;
        float seconds;
    };
    // One second of look each: at 60, at 7 and at 2 steps a second.
    for (const Case c : {Case{60, 1.0f / 60.0f}, Case{7, 1.0f / 7.0f}, Case{2, 0.5f}}) {
        SCOPED_TRACE(c.count);
        placeHero(glm::vec3(34.0f, 1.5f, 0.0f));
        const float pitch = loop->camera->pitch;
        // A third of a full turn to the right, and a tilt as the mouse moving up gives.
        steps(c.count, c.seconds,
              pad().axis(GLFW_GAMEPAD_AXIS_RIGHT_X, 1.0f).axis(GLFW_GAMEPAD_AXIS_RIGHT_Y, -1.0f));
        EXPECT_NEAR(heading(), -GamepadInput::kLookYawSpeed, 1e-2f);
        EXPECT_NEAR(loop->camera->pitch - pitch, GamepadInput::kLookPitchSpeed, 1e-3f);
        // The right stick never moves the hero.
        EXPECT_NEAR(heroPosition().x, 34.0f, 1e-4f);
        EXPECT_NEAR(heroPosition().z, 0.0f, 1e-4f);
    }
}
