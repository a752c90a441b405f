// The key callback as GLFW calls it, on the whole game.

#include "GameFixture.h"

#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/Globals.h"
#include "input/KeyCommands.h"
#include "render/Model.h"
#include "render/RotationAxis.h"
#include "view/Camera.h"
#include "view/StatusMessage.h"
#include "world/Hero.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <functional>

namespace {

class KeyCommandsTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        build(false);
    }
    // Calls the callback directly, with no scancode or modifiers, so its effect can be checked as
    // soon as this returns and no window focus is needed.
    void press(int key, int action = GLFW_PRESS) {
        orvel::loop::onKey(context->window, key, 0, action, 0);
    }
    std::string message() const { return loop->statusMessage->message; }
};

} // namespace

TEST_F(KeyCommandsTest, StartAndPauseFollowTheGamePhase) {
    // Before the first game, P lets the hero move although nothing runs, and mutes.
    press(GLFW_KEY_P);
    EXPECT_TRUE(gameRunning);
    EXPECT_FALSE(loop->paused);
    EXPECT_FALSE(loop->started);
    EXPECT_TRUE(sound->muted);
    press(GLFW_KEY_P);
    EXPECT_FALSE(gameRunning);
    EXPECT_TRUE(loop->paused);
    EXPECT_FALSE(sound->muted);
    // The third press clears the pause again, which matters for the next step: S does not start
    // anything while paused, as the checks further down show.
    press(GLFW_KEY_P);
    EXPECT_FALSE(loop->paused);

    // S starts a game: camera attached, music playing.
    press(GLFW_KEY_S);
    EXPECT_TRUE(loop->started);
    EXPECT_TRUE(gameRunning);
    EXPECT_TRUE(loop->camera->attached);
    EXPECT_TRUE(sound->musicEngine->isCurrentlyPlaying(sound->backgroundSound.c_str()));
    // With sticky keys GLFW reports a pressed key until it is next polled, so a tap shorter than a
    // frame still counts during play.
    EXPECT_EQ(glfwGetInputMode(context->window, GLFW_STICKY_KEYS), GLFW_TRUE);

    // Pause, and S does not resume.
    press(GLFW_KEY_P);
    EXPECT_TRUE(loop->paused);
    EXPECT_FALSE(gameRunning);
    press(GLFW_KEY_S);
    EXPECT_TRUE(loop->paused);
    EXPECT_FALSE(gameRunning);
    EXPECT_EQ(glfwGetInputMode(context->window, GLFW_STICKY_KEYS), GLFW_FALSE);

    // Resume.
    press(GLFW_KEY_P);
    EXPECT_FALSE(loop->paused);
    EXPECT_TRUE(gameRunning);
}

TEST_F(KeyCommandsTest, StartRestoresANewGame) {
    press(GLFW_KEY_S);
    GameState* state = loop->gameState;
    // Everything a new game has to restore is first moved off its starting value: the clock, the
    // lives, the mice, the object list and the cat's heading. Zero lives is also what ends this
    // game.
    state->timeLeft = 3.0;
    state->lives = 0; // lost
    state->miceLeft = 2;
    loop->world->objects.pop_back();
    loop->world->hero->body->rotate(orvel::scene::axis::kVertical, 90.0f);
    // The end is noticed in update, not when the lives are set, so this has to run before S can
    // start another game.
    loop->update(0.01f); // the coordinator sees the end of the game
    EXPECT_FALSE(loop->started);
    EXPECT_FALSE(loop->camera->attached);

    press(GLFW_KEY_S);
    EXPECT_TRUE(loop->started);
    EXPECT_DOUBLE_EQ(state->timeLeft, 90.0);
    EXPECT_EQ(state->lives, 3);
    EXPECT_EQ(state->miceLeft, 6);
    EXPECT_FALSE(state->isOver());
    // The lists hold pointers, so this asks for the very same objects in the same order, not for
    // equal copies.
    EXPECT_EQ(loop->world->objects, loop->world->savedObjects);
    // Exact equality suits a rotation set back to the identity; turning back by 90 degrees could
    // leave a rounding error.
    EXPECT_EQ(loop->world->hero->body->rotationMatrix, glm::mat4(1.0f));
    EXPECT_TRUE(loop->camera->attached);
}

// The camera lets go of the cat at every game's end, however E left it during the game.
TEST_F(KeyCommandsTest, EveryGameEndsWithTheCameraDetached) {
    // From the attached camera of a new game, no press leaves it attached, one detaches it and two
    // attach it again. An end that merely toggled the camera would fail for one press, by
    // attaching it.
    for (int presses : {0, 1, 2}) {
        press(GLFW_KEY_S);
        ASSERT_TRUE(loop->camera->attached);
        for (int i = 0; i < presses; ++i) {
            press(GLFW_KEY_E);
        }
        loop->gameState->lives = 0;
        loop->update(0.01f);
        EXPECT_FALSE(loop->started);
        EXPECT_FALSE(loop->camera->attached) << "E pressed " << presses << " times in the game";
        EXPECT_FALSE(gameRunning);
    }
}

TEST_F(KeyCommandsTest, RenderTogglesConfirmOnScreen) {
    struct Case {
        int key;
        const char* firstMessage;
        const char* secondMessage;
    };
    // The first message of each pair depends on the toggle's default, so frame time, which starts
    // on, is first disabled. F6 stays last because the F1 check below expects its message to be
    // still there.
    const Case cases[] = {
        {GLFW_KEY_F2, "Frame Time Disabled", "Frame Time Enabled"},
        {GLFW_KEY_F3, "Wire Frame Enabled", "Wire Frame Disabled"},
        {GLFW_KEY_F4, "Texture Sampling to NEAREST", "Texture Sampling to BILINEAR"},
        {GLFW_KEY_F8, "View Frustum Culling Disabled", "View Frustum Culling Enabled"},
        {GLFW_KEY_F9, "Transparency disabled", "Transparency enabled"},
        {GLFW_KEY_F6, "Normal Mapping ON/OFF", "Normal Mapping ON/OFF"},
    };
    for (const Case& c : cases) {
        press(c.key);
        EXPECT_EQ(message(), c.firstMessage);
        EXPECT_DOUBLE_EQ(loop->statusMessage->secondsLeft, StatusMessage::kDisplaySeconds);
        // Runs the display time down by hand, so the check after the second press proves that the
        // message's time was restarted and not just left over from the first.
        loop->statusMessage->secondsLeft = 1.0;
        press(c.key);
        EXPECT_EQ(message(), c.secondMessage);
        EXPECT_DOUBLE_EQ(loop->statusMessage->secondsLeft, StatusMessage::kDisplaySeconds);
    }
    // Each pair of presses leaves the toggles as they started.
    EXPECT_TRUE(loop->showFrameTime);
    EXPECT_FALSE(loop->wireFrame);
    EXPECT_EQ(loop->textureSampling, 1);
    EXPECT_TRUE(loop->frustumCulling);
    EXPECT_TRUE(loop->transparency);
    // F6 shows the same text both ways, so only the models themselves tell whether normal mapping
    // is back on.
    for (orvel::scene::SceneObject* object : loop->world->objects) {
        auto* model = dynamic_cast<orvel::scene::Model*>(object);
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->normalMapping);
    }

    press(GLFW_KEY_F1);
    EXPECT_TRUE(loop->showHelp);
    EXPECT_EQ(message(), "Normal Mapping ON/OFF"); // F1 shows no message
    press(GLFW_KEY_F1);
    EXPECT_FALSE(loop->showHelp);
}

TEST_F(KeyCommandsTest, MipMapQualityCyclesLinearNearestOff) {
    // The quality counts down and wraps from 0 to 2; the fourth press shows that the cycle goes on
    // after the wrap.
    const std::pair<int, const char*> cycle[] = {
        {1, "Mip Map Quality NEAREST"},
        {0, "Mip Map Quality OFF"},
        {2, "Mip Map Quality LINEAR"},
        {1, "Mip Map Quality NEAREST"},
    };
    for (const auto& expected : cycle) {
        press(GLFW_KEY_F5);
        EXPECT_EQ(loop->mipMapQuality, expected.first);
        EXPECT_EQ(message(), expected.second);
    }
}

TEST_F(KeyCommandsTest, ReleasesAndRepeatsDoNothing) {
    for (int action : {GLFW_RELEASE, GLFW_REPEAT}) {
        press(GLFW_KEY_S, action);
        press(GLFW_KEY_F3, action);
        press(GLFW_KEY_E, action);
    }
    EXPECT_FALSE(loop->started);
    EXPECT_FALSE(loop->wireFrame);
    EXPECT_FALSE(loop->camera->attached);
    // Two toggles of F3, one for each action, would leave the wire frame off again, but its
    // message would remain and be caught here.
    EXPECT_EQ(message(), "");
}

TEST_F(KeyCommandsTest, NormalMappingSkipsEatenObjects) {
    press(GLFW_KEY_S);
    // Taken before the pop, which removes only the pointer from the list; the object is still read
    // afterwards. F6 reaches the models in the list, so this one keeps its mapping on while the
    // front one loses it.
    auto* eaten = dynamic_cast<orvel::scene::Model*>(loop->world->objects.back());
    loop->world->objects.pop_back();
    press(GLFW_KEY_F6);
    EXPECT_TRUE(eaten->normalMapping);
    auto* kept = dynamic_cast<orvel::scene::Model*>(loop->world->objects.front());
    EXPECT_FALSE(kept->normalMapping);
}

TEST_F(KeyCommandsTest, CameraAndMuteKeys) {
    press(GLFW_KEY_E);
    EXPECT_TRUE(loop->camera->attached);
    press(GLFW_KEY_E);
    EXPECT_FALSE(loop->camera->attached);
    press(GLFW_KEY_M);
    EXPECT_TRUE(sound->muted);
    press(GLFW_KEY_M);
    EXPECT_FALSE(sound->muted);
}

TEST_F(KeyCommandsTest, EscapeClosesTheWindowInEveryPhase) {
    struct Case {
        const char* phase;
        std::function<void()> enter; // from the phase of the case before
    };
    // The order matters: all cases share one game and each goes on from the phase before, so the
    // last one resumes the paused game with P and then ends it.
    const Case cases[] = {
        {"before the first game", [] {}},
        {"playing", [&] { press(GLFW_KEY_S); }},
        {"paused", [&] { press(GLFW_KEY_P); }},
        {"over",
         [&] {
             press(GLFW_KEY_P);
             loop->gameState->lives = 0;
             loop->update(0.01f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        c.enter();
        // The close flag stays set from the case before and would otherwise make the checks below
        // meaningless.
        glfwSetWindowShouldClose(context->window, GLFW_FALSE);
        // Read after entering the phase, to show that Escape only asks the window to close and
        // leaves the game's phase as it was.
        const bool started = loop->started;
        const bool paused = loop->paused;
        const bool running = gameRunning;
        // The release goes first, while the flag is still clear, so that it can be seen to have no
        // effect; only the press sets it.
        press(GLFW_KEY_ESCAPE, GLFW_RELEASE);
        EXPECT_FALSE(glfwWindowShouldClose(context->window));
        press(GLFW_KEY_ESCAPE);
        EXPECT_TRUE(glfwWindowShouldClose(context->window));
        EXPECT_EQ(loop->started, started);
        EXPECT_EQ(loop->paused, paused);
        EXPECT_EQ(gameRunning, running);
    }
}
