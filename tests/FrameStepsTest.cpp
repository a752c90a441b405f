// The game plays the same at any frame rate: a frame's time runs as equal simulation steps of
// at most 1/60 s, at most half a second of them per frame. Keys are real presses typed into
// the game's window.

#include "KeyboardFixture.h"
#include "Near.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/FrameSteps.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "input/KeyCommands.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "view/Camera.h"
#include "view/StatusMessage.h"
#include "world/Hero.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <vector>

using orvel::loop::FrameSteps;
using orvel::scene::SceneObject;

namespace {

constexpr double kSixtieth = 1.0 / 60.0;

using support::near;

class FrameStepsTest : public KeyboardFixture {
  protected:
    // A new game with the hero at `position`, heading along +z, the tail at rest and a status
    // message just shown; every pickup spins (culling off) from where it stood at the start.
    void newGame(glm::vec3 position) {
        orvel::loop::startGame();
        if (start.empty()) {
            for (SceneObject* object : loop->world->savedObjects) {
                start.push_back(object->modelMatrix);
            }
        }
        for (size_t i = 0; i < start.size(); ++i) {
            loop->world->savedObjects[i]->modelMatrix = start[i];
        }
        loop->frustumCulling = false;
        loop->collectVisibleObjects();
        // A frame of no time puts the pointer back in the middle, where it reads no motion.
        centrePointer();
        step(1, 0.0);
        body()->modelMatrix =
            glm::scale(glm::translate(glm::mat4(1.0f), position), glm::vec3(3.0f));
        body()->rotationMatrix = glm::mat4(1.0f);
        loop->gameState->restart();
        loop->world->hero->tailSwing = 0.0f;
        loop->heroControl.tailSwingUp = true;
        loop->heroControl.falling = false;
        loop->heroControl.jumping = false;
        loop->statusMessage->show("Wire Frame Enabled");
    }
    SceneObject* first(int type) {
        for (SceneObject* object : loop->world->objects) {
            if (object->objectType == type) {
                return object;
            }
        }
        ADD_FAILURE() << "no object of type " << type;
        return nullptr;
    }

    std::vector<glm::mat4> start; // every object's placement when the game was built
};

// On the deck behind the start ball, clear of everything for several units around: the
// hero walks there at the deck's height without falling or touching anything.
const glm::vec3 kOnTheDeck(0.0f, 1.5f, -33.0f);

} // namespace

TEST(FrameStepsPlanTest, AFrameRunsTheWholeTicksItsTimeHoldsAndCarriesTheRest) {
    const struct {
        double carried;
        double frameTime;
        int ticks;
        double carriedAfter;
    } cases[] = {
        {0.0, 0.0, 0, 0.0},  // a frame of no time runs no tick
        {0.0, -1.0, 0, 0.0}, // nor does a clock that went back
        {0.0, 0.01, 0, 0.01},
        {0.01, 0.01, 1, 0.02 - kSixtieth},
        {0.0, kSixtieth, 1, 0.0},
        {0.0, 0.02, 1, 0.02 - kSixtieth},
        {0.0, 1.0 / 7.0, 8, 1.0 / 7.0 - 8 * kSixtieth},
        {0.0, 0.1, 6, 0.0},
        {0.0, 0.25, 15, 0.0},
        {0.0, 0.5, 30, 0.0},
        {0.0, 2.0, 30, 0.0},  // a stall: only half a second is played
        {0.01, 2.0, 30, 0.0}, // with what was carried
        {0.0, 3600.0, 30, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.carried << " + " << c.frameTime);
        const FrameSteps::Plan plan = FrameSteps::plan(c.carried, c.frameTime);
        EXPECT_EQ(plan.ticks, c.ticks);
        EXPECT_NEAR(plan.carried, c.carriedAfter, 1e-9);
        EXPECT_GE(plan.carried, 0.0);
        EXPECT_LT(plan.carried, kSixtieth);
    }
    // Frames of 1/240 s: every fourth runs a tick, though the four sum a rounding error short.
    double carried = 0.0;
    int ticks = 0;
    for (int frame = 0; frame < 240; ++frame) {
        const FrameSteps::Plan plan = FrameSteps::plan(carried, 1.0 / 240.0);
        carried = plan.carried;
        ticks += plan.ticks;
        EXPECT_EQ(ticks, (frame + 1) / 4) << "frame " << frame;
    }
}

TEST_F(FrameStepsTest, AHalfSecondFrameRunsAsThirtyFramesOfOneSixtieth) {
    startGame();
    keyDown("Up");
    keyDown("Left");
    struct Result {
        glm::mat4 body;
        glm::mat4 tail;
        glm::mat4 mouse;
        double timeLeft;
        double messageLeft;
    };
    const auto run = [&](int frames, double frameTime) {
        newGame(kOnTheDeck);
        step(frames, frameTime);
        return Result{body()->modelMatrix, loop->world->hero->tail->modelMatrix,
                      first(Mouse)->modelMatrix, loop->gameState->timeLeft,
                      loop->statusMessage->secondsLeft};
    };
    const Result steady = run(30, kSixtieth);
    const Result slow = run(1, 0.5);

    // It ran 7.5 world units along a quarter-turning arc and stayed on the deck.
    const glm::vec3 moved = glm::vec3(steady.body[3]) - kOnTheDeck;
    EXPECT_GT(glm::length(moved), 6.0f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    const glm::vec3 heading = glm::normalize(glm::vec3(steady.body[2]));
    EXPECT_NEAR(glm::degrees(std::atan2(heading.x, heading.z)), 75.0f, 0.01f);
    EXPECT_FALSE(loop->gameState->isOver());

    EXPECT_TRUE(near(slow.body, steady.body)) << "moved or turned otherwise";
    EXPECT_TRUE(near(slow.tail, steady.tail)) << "the tail swung otherwise";
    EXPECT_TRUE(near(slow.mouse, steady.mouse)) << "the mouse spun otherwise";
    EXPECT_NEAR(slow.timeLeft, steady.timeLeft, 1e-5);
    EXPECT_NEAR(steady.timeLeft, 89.5, 1e-5);
    EXPECT_NEAR(slow.messageLeft, steady.messageLeft, 1e-5);
    EXPECT_NEAR(steady.messageLeft, 2.5, 1e-5);
}

TEST_F(FrameStepsTest, AJumpPeaksThreeUnitsUpAtAnyFrameTime) {
    startGame();
    keyDown("space");
    // Space held for one second from the start ball: the hero rises 3.0, falls back onto the
    // ball and jumps again. Every run is sampled at its frame ends.
    const auto heights = [&](double frameTime) {
        newGame(glm::vec3(0.0f, 2.5f, 0.0f));
        std::vector<float> y;
        const int frames = static_cast<int>(std::lround(1.0 / frameTime));
        for (int i = 0; i < frames; ++i) {
            step(1, frameTime);
            y.push_back(heroPosition().y);
        }
        return y;
    };
    const std::vector<float> steady = heights(kSixtieth);
    const float peak = *std::max_element(steady.begin(), steady.end()) - 2.5f;
    EXPECT_GE(peak, 3.0f - 1e-4f);
    EXPECT_LE(peak, 3.0f + 0.25f); // at most one step's rise above

    for (double frameTime : {0.1, 0.2, 0.25, 0.5}) {
        SCOPED_TRACE(frameTime);
        const std::vector<float> slow = heights(frameTime);
        const int stepsPerFrame = static_cast<int>(std::lround(frameTime / kSixtieth));
        for (size_t i = 0; i < slow.size(); ++i) {
            EXPECT_NEAR(slow[i], steady[(i + 1) * stepsPerFrame - 1], 1e-4f) << "frame " << i;
        }
    }
    EXPECT_FALSE(loop->gameState->isOver());
}

TEST_F(FrameStepsTest, RunningAtAMouseAtTwoFramesASecondCatchesIt) {
    startGame();
    keyDown("Up");
    // A mouse 5 units ahead of the hero; one frame of 0.5 s runs 7.5 units, past it.
    for (double frameTime : {0.5, 0.25, kSixtieth}) {
        SCOPED_TRACE(frameTime);
        newGame(kOnTheDeck);
        SceneObject* mouse = first(Mouse);
        mouse->modelMatrix[3] = glm::vec4(kOnTheDeck + glm::vec3(0.0f, 0.2f, 5.0f), 1.0f);
        step(static_cast<int>(std::lround(0.5 / frameTime)), frameTime);
        EXPECT_GT(heroPosition().z, kOnTheDeck.z + 7.0f);
        EXPECT_EQ(loop->gameState->miceLeft, 5);
        EXPECT_EQ(std::count(loop->world->objects.begin(), loop->world->objects.end(), mouse), 0);
    }
}

TEST_F(FrameStepsTest, AStallOfTwoSecondsAdvancesTheGameByHalfASecond) {
    startGame();
    newGame(glm::vec3(0.0f, 2.5f, 0.0f));
    SceneObject* mouse = first(Mouse);
    const glm::mat4 before = mouse->modelMatrix;
    step(1, 2.0);
    EXPECT_NEAR(loop->gameState->timeLeft, 89.5, 1e-5);
    EXPECT_NEAR(loop->statusMessage->secondsLeft, 2.5, 1e-5);
    // Mice turn 45 degrees a second.
    EXPECT_TRUE(near(mouse->modelMatrix,
                     glm::rotate(before, glm::radians(22.5f), glm::vec3(0.0f, 1.0f, 0.0f))));
    EXPECT_EQ(loop->fps, 0); // the rate shown is the frame's own
    EXPECT_FALSE(loop->gameState->isOver());

    // The dropped time is not made up later.
    step(1, kSixtieth);
    EXPECT_NEAR(loop->gameState->timeLeft, 89.5 - kSixtieth, 1e-5);
}

TEST_F(FrameStepsTest, BetweenTwoTicksTheCameraFollowsTheCatPartOfTheWay) {
    startGame();
    keyDown("Up");
    newGame(kOnTheDeck);
    const glm::vec3 before = heroPosition();
    step(1, kSixtieth);
    const glm::vec3 after = heroPosition();
    ASSERT_GT(glm::length(after - before), 0.2f);
    // Half a tick later no tick has run: the picture shows the cat half way between the two.
    step(1, kSixtieth / 2.0);
    EXPECT_EQ(heroPosition(), after) << "drawing moved the cat itself";
    EXPECT_NEAR(loop->blend, 0.5f, 1e-4f);
    EXPECT_NEAR(glm::length(loop->camera->target - (before + after) * 0.5f), 0.0f, 1e-4f);
    // The next half runs the next tick and draws where it began.
    step(1, kSixtieth / 2.0);
    EXPECT_NEAR(glm::length(loop->camera->target - after), 0.0f, 1e-4f);
    EXPECT_GT(glm::length(heroPosition() - after), 0.2f);
}
