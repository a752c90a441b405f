// The start screen's demo: after a wait with no key pressed the game plays the committed demo
// on its own layout; a key brings the start screen back as it was, the start key starts a
// game at once, the demo's end brings the start screen back, and a demo this build plays
// differently ends quietly with one line. The wait runs on the game's ticks, which the tests
// drive.

#include "GameFixture.h"
#include "ReportLines.h"
#include "TestSeeds.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/Globals.h"
#include "input/IdleClock.h"
#include "input/InputHandler.h"
#include "input/ReplaySteps.h"
#include "input/StartScreenDemo.h"
#include "render/Model.h"
#include "replay/BestTime.h"
#include "replay/ReplayFile.h"
#include "view/Camera.h"
#include "view/StatusMessage.h"
#include "world/GamePath.h"
#include "world/Ghost.h"
#include "world/Hero.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using orvel::loop::InputHandler;
using orvel::loop::ReplaySteps;
using orvel::loop::StartScreenDemo;

TEST(IdleClockTest, DueAfterItsTicksOfWaitingWithNoKey) {
    const struct {
        const char* name;
        std::vector<std::pair<bool, bool>> ticks; // (waiting, pressed)
        int dueAt;                                // the tick it falls due at, -1: never
    } cases[] = {
        {"three quiet ticks", {{true, false}, {true, false}, {true, false}}, 2},
        {"a key starts the wait again",
         {{true, false}, {true, true}, {true, false}, {true, false}, {true, false}},
         4},
        {"a game in between starts it again",
         {{true, false}, {true, false}, {false, false}, {true, false}, {true, false}},
         -1},
        {"a key on the last tick", {{true, false}, {true, false}, {true, true}}, -1},
    };
    for (const auto& c : cases) {
        IdleClock clock(3);
        int due = -1;
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            if (clock.tick(c.ticks[i].first, c.ticks[i].second)) {
                EXPECT_EQ(due, -1) << c.name << ": due twice";
                due = static_cast<int>(i);
            }
        }
        EXPECT_EQ(due, c.dueAt) << c.name;
    }
    // Once due, it counts afresh.
    IdleClock clock(2);
    EXPECT_FALSE(clock.tick(true, false));
    EXPECT_TRUE(clock.tick(true, false));
    EXPECT_EQ(clock.waited(), 0);
    EXPECT_FALSE(clock.tick(true, false));
    EXPECT_TRUE(clock.tick(true, false));
}

namespace {

constexpr std::int64_t kWait = 30; // ticks on the start screen before the demo

class StartScreenDemoTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        build(false);
        std::string fault;
        std::optional<ReplayFile> file = ReplayFile::load(LIDORRA_DEMO_REPLAY, fault);
        ASSERT_TRUE(file) << fault;
        demoFile = *file;
        ASSERT_NE(demoFile.seed, kOpenRunSeed) << "the demo plays on a layout of its own";
    }
    void TearDown() override {
        steps.reset();
        GameFixture::TearDown();
    }

    // The game's frame steps with a demo of `file` after kWait ticks.
    void offer(const ReplayFile& file) {
        steps = std::make_unique<ReplaySteps>(input.get(), loop.get(), nullptr, "", nullptr);
        steps->offerDemo(std::make_unique<StartScreenDemo>(file, "demo.replay", kWait));
    }
    StartScreenDemo& demo() { return *steps->startScreenDemo(); }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            steps->tick();
        }
    }
    // A press of the player's, as the window's key callback queues it.
    void press(int key) { InputHandler::queueKey(context->window, key, 0, GLFW_PRESS, 0); }

    // The start screen of a game just built on the test's own layout.
    void expectStartScreen() {
        EXPECT_FALSE(demo().playing());
        EXPECT_FALSE(loop->demoPlaying());
        EXPECT_FALSE(InputHandler::replaying);
        EXPECT_FALSE(loop->started);
        EXPECT_FALSE(gameRunning);
        EXPECT_EQ(loop->world->path->seed, kOpenRunSeed);
        EXPECT_EQ(loop->world->objects.size(), loop->world->savedObjects.size());
        EXPECT_EQ(loop->gameState->miceLeft, GameState::kStartMice);
        EXPECT_EQ(loop->gameState->timeLeft, GameState::kStartTime);
        EXPECT_EQ(loop->world->hero->body->position(), glm::vec3(0.0f, 2.5f, 0.0f));
        EXPECT_LE(loop->statusMessage->secondsLeft, 0.0);
    }

    ReplayFile demoFile;
    std::unique_ptr<ReplaySteps> steps;
};

} // namespace

TEST_F(StartScreenDemoTest, ItStartsAfterTheWaitAndAKeyBringsTheStartScreenBackAsItWas) {
    offer(demoFile);
    // A camera the player zoomed and tilted, a layout of the player's own.
    loop->camera->distance = 20.0f;
    loop->camera->addPitch(-5.0f);
    std::vector<glm::mat4> layout;
    for (const orvel::scene::SceneObject* object : loop->world->savedObjects) {
        layout.push_back(object->modelMatrix);
    }

    ticks(kWait - 1);
    EXPECT_FALSE(demo().playing());
    ticks(1);
    ASSERT_TRUE(demo().playing());
    EXPECT_TRUE(loop->demoPlaying());
    EXPECT_EQ(loop->world->path->seed, demoFile.seed);
    ticks(120);
    EXPECT_TRUE(loop->started) << "the demo's own start key has started its game";
    EXPECT_LT(loop->gameState->timeLeft, GameState::kStartTime);

    press(GLFW_KEY_F1);
    ticks(1);
    expectStartScreen();
    EXPECT_FALSE(loop->showHelp) << "the key only ends the demo";
    for (std::size_t i = 0; i < layout.size(); ++i) {
        EXPECT_EQ(loop->world->savedObjects[i]->modelMatrix, layout[i]) << "object " << i;
    }
    EXPECT_EQ(loop->camera->distance, 20.0f);
    EXPECT_EQ(loop->camera->pitch, -25.0f);

    // The wait starts again.
    ticks(kWait - 1);
    EXPECT_FALSE(demo().playing());
    ticks(1);
    EXPECT_TRUE(demo().playing());
}

TEST_F(StartScreenDemoTest, TheStartKeyStartsAGameAtOnce) {
    offer(demoFile);
    ticks(kWait + 90);
    ASSERT_TRUE(demo().playing());
    press(GLFW_KEY_S);
    ticks(1);
    EXPECT_FALSE(demo().playing());
    EXPECT_FALSE(loop->demoPlaying());
    EXPECT_TRUE(loop->started);
    EXPECT_TRUE(gameRunning);
    EXPECT_EQ(loop->world->path->seed, kOpenRunSeed);
    EXPECT_EQ(loop->world->objects.size(), loop->world->savedObjects.size());
    EXPECT_NEAR(loop->gameState->timeLeft, GameState::kStartTime - 1.0 / 60.0, 1e-6)
        << "the tick of the key played the new game";
}

TEST_F(StartScreenDemoTest, AtItsEndTheStartScreenComesBackAndNothingOfItIsKept) {
    const std::optional<double> best = loop->results->bestTime->best();
    const bool hadRun = loop->results->ghost != nullptr && loop->results->ghost->run().has_value();
    const ReportLines lines;
    offer(demoFile);
    ticks(kWait);
    ASSERT_TRUE(demo().playing());
    bool won = false;
    while (demo().playing()) {
        ticks(1);
        won = won || loop->gameState->isWon();
    }
    EXPECT_TRUE(won) << "the demo is a good run";
    EXPECT_EQ(demo().ticks(), demoFile.end.tick);
    expectStartScreen();
    EXPECT_EQ(loop->results->bestTime->best(), best);
    EXPECT_EQ(loop->results->ghost->run().has_value(), hadRun);
    EXPECT_EQ(lines.out() + lines.error(), "");
}

TEST_F(StartScreenDemoTest, ADemoThisBuildPlaysDifferentlyEndsQuietlyWithOneLine) {
    ReplayFile changed = demoFile;
    ASSERT_GE(changed.checks.size(), 2u);
    changed.checks[1].hash ^= 1;
    const ReportLines lines;
    offer(changed);
    ticks(kWait);
    while (demo().playing()) {
        ticks(1);
    }
    EXPECT_EQ(demo().ticks(), changed.checks[1].tick);
    expectStartScreen();
    // On the stream of every other reason the start screen shows no demo.
    EXPECT_EQ(lines.error(), "Demo demo.replay plays differently on this build (from tick " +
                                 std::to_string(changed.checks[1].tick) +
                                 "); the start screen shows no demo\n");
    EXPECT_EQ(lines.out(), "");
    ticks(kWait * 3);
    EXPECT_FALSE(demo().playing()) << "it is not played again";
}

TEST_F(StartScreenDemoTest, TheEnvironmentSwitchesItOffOrShortensTheWait) {
    constexpr std::int64_t kLongWait = -1;
    const struct {
        const char* demo;   // LIDORRA_DEMO, nullptr: unset
        const char* after;  // LIDORRA_DEMO_AFTER
        std::int64_t dueAt; // ticks; 0: no demo; kLongWait: not within the default's wait
    } cases[] = {
        {"0", "0.5", 0},
        {"1", "0.5", 30},
        {nullptr, "2", 120},
        {nullptr, "no number", 1200},
        {"1", "-3", 1200},
        // Waits too long for the tick count: held to the longest, not overflowed into none.
        {nullptr, "1e18", kLongWait},
        {nullptr, "1.7e308", kLongWait},
        {nullptr, "1e400", 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.demo ? c.demo : "(unset)") + " " + c.after);
        c.demo ? setenv("LIDORRA_DEMO", c.demo, 1) : unsetenv("LIDORRA_DEMO");
        setenv("LIDORRA_DEMO_AFTER", c.after, 1);
        std::unique_ptr<StartScreenDemo> made = StartScreenDemo::fromEnvironment();
        setenv("LIDORRA_DEMO", "0", 1);
        unsetenv("LIDORRA_DEMO_AFTER");
        if (c.dueAt == 0) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        steps = std::make_unique<ReplaySteps>(input.get(), loop.get(), nullptr, "", nullptr);
        steps->offerDemo(std::move(made));
        if (c.dueAt == kLongWait) {
            ticks(1300);
            EXPECT_FALSE(demo().playing());
            continue;
        }
        ticks(static_cast<int>(c.dueAt) - 1);
        EXPECT_FALSE(demo().playing());
        ticks(1);
        EXPECT_TRUE(demo().playing());
        press(GLFW_KEY_SPACE);
        ticks(1);
        EXPECT_FALSE(demo().playing());
    }
}
