// The rules on a real World, with real sound engines behind them.

#include "GameFixture.h"

#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "world/GamePath.h"
#include "world/Hero.h"
#include "world/World.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace {

using orvel::scene::SceneObject;

// Builds the full game in a hidden window and keeps shortcuts into it. The three pointers are
// borrowed from the loop, which the base fixture deletes in TearDown, so nothing here frees them.
class GameStateTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        build(false);
        state = loop->gameState;
        world = loop->world;
        hero = world->hero->body;
    }

    // The skip count goes down only when the type matches, because the right side of the && is not
    // evaluated otherwise. A skip of 2 therefore gives the third object of that type, and null
    // comes back if there are too few.
    SceneObject* first(int type, int skip = 0) {
        for (SceneObject* object : world->objects) {
            if (object->objectType == type && skip-- == 0) {
                return object;
            }
        }
        return nullptr;
    }
    // Column 3 of the matrix is the translation, so the hero moves at once while its rotation and
    // scale stay as they were.
    void placeHero(glm::vec3 position) { hero->modelMatrix[3] = glm::vec4(position, 1.0f); }
    void placeObject(SceneObject* object, glm::vec3 position) {
        object->modelMatrix[3] = glm::vec4(position, 1.0f);
    }
    // Compares addresses only and never looks inside the object, so it can be asked about a pickup
    // that has just left the list.
    bool inWorld(const SceneObject* object) const {
        return std::find(world->objects.begin(), world->objects.end(), object) !=
               world->objects.end();
    }
    // A point on the water that touches nothing: no solid and no pickup within reach.
    glm::vec3 freeSpot() {
        // Tries a grid of half-unit steps row by row and takes the first point clear of
        // everything. The extra 0.5 beyond the two radii keeps a hero placed there from merely
        // grazing something.
        for (float z = -20.0f; z <= 20.0f; z += 0.5f) {
            for (float x = -20.0f; x <= 20.0f; x += 0.5f) {
                const glm::vec3 p(x, 0.0f, z);
                bool clear = true;
                for (SceneObject* object : world->objects) {
                    const int type = object->objectType;
                    const bool matters = type == Solid || type == Mouse || type == GreenMouse ||
                                         type == Heart || type == Clock;
                    if (matters && glm::length(object->position() - p) <
                                       object->radius + hero->radius + 0.5f) {
                        clear = false;
                        break;
                    }
                }
                if (clear) {
                    return p;
                }
            }
        }
        // Records the failure but lets the caller go on with the origin, where the start ball
        // stands, so later expectations may fail as well.
        ADD_FAILURE() << "no free spot on the water";
        return glm::vec3(0.0f);
    }
    bool effectPlaying(const std::string& file) {
        return sound->effectsEngine->isCurrentlyPlaying(file.c_str());
    }
    bool musicPlaying() {
        return sound->musicEngine->isCurrentlyPlaying(sound->backgroundSound.c_str());
    }
    // The tests that expect silence at the end of a game call this first; without it the check
    // that no music plays would pass even if nothing had stopped it.
    void startMusic() {
        sound->musicEngine->play2D(sound->backgroundSound.c_str(), true, false, false);
    }

    GameState* state = nullptr;
    World* world = nullptr;
    orvel::scene::Model* hero = nullptr;
};

} // namespace

TEST_F(GameStateTest, StartsOnTheStartBallAndCountsDown) {
    EXPECT_DOUBLE_EQ(state->timeLeft, 90.0);
    EXPECT_EQ(state->miceLeft, 6);
    EXPECT_EQ(state->lives, 3);
    EXPECT_EQ(state->currentPlatform, world->path->platforms.at(0));

    // The hero at (0, 2.5, 0) overlaps the start ball at the origin: no fall.
    state->update(0.5);
    EXPECT_DOUBLE_EQ(state->timeLeft, 89.5);
    EXPECT_TRUE(state->onPlatform);
    EXPECT_FALSE(state->fellIntoWater);
    EXPECT_EQ(state->currentPlatform, world->path->platforms.at(0));
    EXPECT_FALSE(state->isOver());
    EXPECT_EQ(state->endCause(), GameState::EndCause::NotEnded);
}

TEST_F(GameStateTest, PickupsApplyTheirEffectAndLeaveTheWorld) {
    struct Case {
        int type;
        double timeBefore;
        int livesBefore;
        double timeAfter;
        int livesAfter;
        int miceAfter;
        // A pointer to a member, so that the table can name a sound before a handler exists to
        // read it from. It is resolved against the fixture's handler in the loop below.
        const std::string SoundHandler::*sound;
    };
    const Case cases[] = {
        {Clock, 10.0, 3, 35.0, 3, 6, &SoundHandler::bonusSound},
        {Heart, 50.0, 3, 50.0, 4, 6, &SoundHandler::bonusSound},
        {GreenMouse, 50.0, 3, 50.0, 2, 6, &SoundHandler::meowSound},
        {Mouse, 50.0, 3, 50.0, 3, 5, &SoundHandler::screamSound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each row needs the pickups back in the world and the counters at their start values,
        // since the row before removed one and changed the others. Time and lives are then
        // overwritten after the restart, which would otherwise undo them.
        world->reset();
        state->restart();
        SceneObject* pickup = first(c.type);
        ASSERT_NE(pickup, nullptr);
        placeHero(pickup->position());
        state->timeLeft = c.timeBefore;
        state->lives = c.livesBefore;
        // A step of zero seconds takes nothing off the clock, so the difference comes from the
        // pickup alone: 10 becomes 35 for the clock and 50 stays 50 for the rest.
        state->update(0.0);
        EXPECT_DOUBLE_EQ(state->timeLeft, c.timeAfter);
        EXPECT_EQ(state->lives, c.livesAfter);
        EXPECT_EQ(state->miceLeft, c.miceAfter);
        EXPECT_FALSE(inWorld(pickup));
        EXPECT_TRUE(effectPlaying((*sound).*c.sound));
        EXPECT_FALSE(state->isOver());
    }
}

TEST_F(GameStateTest, TheSixthMouseWins) {
    startMusic();
    // Setting the counter to 1 makes the next mouse the last one without collecting the other
    // five.
    state->miceLeft = 1;
    placeHero(first(Mouse)->position());
    state->update(0.0);
    EXPECT_EQ(state->miceLeft, 0);
    EXPECT_TRUE(state->isOver());
    EXPECT_TRUE(effectPlaying(sound->screamSound));
    EXPECT_TRUE(effectPlaying(sound->purringSound));
    EXPECT_FALSE(effectPlaying(sound->gameOverSound));
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(state->endCause(), GameState::EndCause::Won);
    state->restart();
    EXPECT_EQ(state->endCause(), GameState::EndCause::NotEnded);
}

TEST_F(GameStateTest, AGreenMouseTakesTheLastLife) {
    startMusic();
    state->lives = 1;
    placeHero(first(GreenMouse)->position());
    state->update(0.0);
    EXPECT_EQ(state->lives, 0);
    EXPECT_TRUE(state->isOver());
    EXPECT_TRUE(effectPlaying(sound->meowSound));
    EXPECT_TRUE(effectPlaying(sound->gameOverSound));
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(state->endCause(), GameState::EndCause::OutOfLives);
}

TEST_F(GameStateTest, FallingIntoTheWaterNeedsNoSolidBelow) {
    const glm::vec3 water = freeSpot();
    placeHero(water + glm::vec3(0.0f, 0.0f, 0.0f)); // y exactly 0 counts as in the water
    state->update(0.0);
    EXPECT_FALSE(state->onPlatform);
    EXPECT_TRUE(state->fellIntoWater);
    EXPECT_EQ(state->lives, 0);
    EXPECT_TRUE(effectPlaying(sound->splashSound));
    EXPECT_TRUE(effectPlaying(sound->gameOverSound));
    // The fall takes every life too; it is named as the cause.
    EXPECT_EQ(state->endCause(), GameState::EndCause::FellIntoWater);

    // Sunk below the surface but still overlapping the start ball: no fall.
    world->reset();
    state->restart();
    // Being below the surface is not enough for a fall: the overlap with a solid is what decides
    // here.
    placeHero(glm::vec3(0.0f, -0.5f, 0.0f));
    state->update(0.0);
    EXPECT_TRUE(state->onPlatform);
    EXPECT_FALSE(state->fellIntoWater);

    // Just above the water with nothing below is not yet a fall.
    placeHero(water + glm::vec3(0.0f, 0.01f, 0.0f));
    state->update(0.0);
    EXPECT_FALSE(state->fellIntoWater);
}

TEST_F(GameStateTest, TwoPickupsInOneStepAreBothApplied) {
    // Raised 5 above the water so that a fall cannot take the lives this test counts.
    const glm::vec3 spot = freeSpot() + glm::vec3(0.0f, 5.0f, 0.0f);
    SceneObject* green = first(GreenMouse);
    SceneObject* heart = first(Heart);
    placeObject(green, spot);
    placeObject(heart, spot);
    placeHero(spot);
    state->lives = 1;
    state->update(0.0);
    // The green mouse comes later in the list than the heart: +1 then -1.
    EXPECT_EQ(state->lives, 1);
    EXPECT_FALSE(inWorld(green));
    EXPECT_FALSE(inWorld(heart));
    EXPECT_TRUE(effectPlaying(sound->bonusSound));
    EXPECT_TRUE(effectPlaying(sound->meowSound));
    EXPECT_FALSE(state->isOver());
}

TEST_F(GameStateTest, TimeRunningOutWithTheLastMouseIsALoss) {
    startMusic();
    state->miceLeft = 1;
    // Taking 0.5 off 0.2 puts the clock below zero in the same step that collects the last mouse.
    // Both endings apply at once, and the loss has to win.
    state->timeLeft = 0.2;
    placeHero(first(Mouse)->position());
    state->update(0.5);
    EXPECT_EQ(state->miceLeft, 0);
    EXPECT_TRUE(effectPlaying(sound->gameOverSound));
    EXPECT_FALSE(effectPlaying(sound->purringSound));
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(state->endCause(), GameState::EndCause::OutOfTime);
}

TEST_F(GameStateTest, ResetBringsEatenPickupsBackInPlace) {
    const std::vector<SceneObject*> before = world->objects;
    // Takes the third mouse and not the last, so that the hole is in the middle of the list. The
    // comparison at the end covers order as well as content, and a reset that merely appended the
    // mouse would fail it.
    SceneObject* mouse = first(Mouse, 2);
    placeHero(mouse->position());
    state->update(0.0);
    ASSERT_FALSE(inWorld(mouse));
    EXPECT_EQ(world->objects.size(), before.size() - 1);
    world->reset();
    EXPECT_EQ(world->objects, before);
}
