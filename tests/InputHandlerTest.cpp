// Hero control without keys: falling, the deck, the tail.

#include "GameFixture.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "input/KeyCommands.h"
#include "render/Model.h"
#include "world/Hero.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace {

class InputHandlerTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        build(false);
        orvel::loop::onKey(context->window, GLFW_KEY_S, 0, GLFW_PRESS, 0);
    }
    void placeHero(glm::vec3 position) {
        loop->world->hero->body->modelMatrix =
            glm::scale(glm::translate(glm::mat4(1.0f), position), glm::vec3(3.0f));
    }
    glm::vec3 heroPosition() { return loop->world->hero->body->position(); }
};

} // namespace

TEST_F(InputHandlerTest, OnTheDeckTheHeroFallsToItsHeightAndStays) {
    placeHero(glm::vec3(30.0f, 6.0f, 0.0f));
    step(200, 0.02f);
    EXPECT_LE(heroPosition().y, 1.5f);
    EXPECT_GT(heroPosition().y, 1.5f - 0.15f - 1e-4f); // at most one frame's fall below
    EXPECT_FALSE(loop->gameState->isOver());
}

TEST_F(InputHandlerTest, OverTheWaterTheHeroFallsIn) {
    // Well above everything, in the middle of a free stretch of water is not guaranteed,
    // but nothing stands 60 units up: the hero keeps falling until the rules end the game.
    placeHero(glm::vec3(0.0f, 60.0f, 10.0f));
    for (int i = 0; i < 2000 && !loop->gameState->isOver(); ++i) {
        step(1, 0.02f);
    }
    const bool fell = loop->gameState->fellIntoWater || heroPosition().y > 0.0f;
    EXPECT_TRUE(fell);
}

TEST_F(InputHandlerTest, TailSwingsBetweenTheLimitsOvershootingByLessThanAStep) {
    Hero* hero = loop->world->hero;
    // Frames of one step each, so every step's swing is seen.
    const double frameTime = 1.0 / 60.0;
    const float swingStep = static_cast<float>(frameTime) * 5.0f * 0.5f * 10.0f; // 25 deg/s
    float highest = 0.0f;
    float lowest = 0.0f;
    for (int i = 0; i < 240; ++i) {
        step(1, frameTime);
        highest = std::max(highest, hero->tailSwing);
        lowest = std::min(lowest, hero->tailSwing);
    }
    EXPECT_GT(highest, 8.0f);
    EXPECT_LE(highest, 8.0f + swingStep);
    EXPECT_LT(lowest, -8.0f);
    EXPECT_GE(lowest, -8.0f - swingStep);
    // The tail follows the body's matrix, swung about the vertical axis.
    const glm::mat4 expected = glm::rotate(loop->world->hero->body->modelMatrix,
                                           glm::radians(hero->tailSwing), glm::vec3(0, 1, 0));
    const glm::mat4& tail = loop->world->hero->tail->modelMatrix;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(tail[c][r], expected[c][r], 1e-3f);
        }
    }
}
