// Whole games kept as replay files (tests/replays): each is played back in the real game, as
// fast as it goes, and must end where it was recorded, with its outcome: a win, a loss by the
// fall and by the clock, a green mouse costing a life, a heart giving one, a clock adding 25
// seconds, a pause stopping the clock, and a restart.
//
// A change to how the game plays changes what these games do, and their replays then stop at
// their first hash that differs. Record them again by running this test with
// LIDORRA_RENEW_REPLAYS=1 set: each game is played anew in the real game, its moves found by
// trying them (ReplayPlanner), and written as --record writes it. Commit them with the change.

#include "FileContents.h"
#include "ReplayFixture.h"
#include "ReplayPlanner.h"
#include "TempDir.h"
#include "TestSeeds.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/SceneObject.h"
#include "replay/ReplayFile.h"
#include "settings/KeyBindings.h"
#include "view/PromptLines.h"
#include "world/Hero.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using orvel::loop::LoopHelper;
using orvel::scene::SceneObject;

namespace {

constexpr int kStartScreenTicks = 30; // before S is pressed
constexpr double kTick = 1.0 / 60.0;

class ReplayCasesTest : public ReplayFixture {
  public:
    // The cases' plans and checks look at the game.
    using GameFixture::loop;

    // The pickup of `type` nearest to the cat.
    SceneObject* nearest(int type) {
        const glm::vec3 cat = loop->world->hero->body->position();
        SceneObject* best = nullptr;
        for (SceneObject* object : loop->world->objects) {
            if (object->objectType == type &&
                (best == nullptr ||
                 glm::length(object->position() - cat) < glm::length(best->position() - cat))) {
                best = object;
            }
        }
        return best;
    }

  protected:
    // Plays a game's plan in a fresh game and records it into the committed file.
    void renew(const std::string& path, unsigned int seed,
               const std::function<void(ReplayPlanner&, std::vector<InputRecord>&)>& plan) {
        freshGame(seed);
        ReplayPlanner planner(input.get(), loop.get(), frameSteps.get());
        std::vector<InputRecord> ticks;
        planner.hold(InputRecord(), kStartScreenTicks, ticks);
        planner.hold(press(GLFW_KEY_S), 1, ticks);
        plan(planner, ticks);
        record(path, seed, [&](std::int64_t tick, LoopHelper&) -> std::optional<InputRecord> {
            if (tick >= static_cast<std::int64_t>(ticks.size())) {
                return std::nullopt;
            }
            return ticks[static_cast<size_t>(tick)];
        });
    }

    // Replays the committed file at `path` and expects it to play to its recorded end with no
    // divergence; returns the file, empty when it cannot be read.
    std::optional<ReplayFile> expectPlaysToItsEnd(const std::string& path) {
        std::string fault;
        std::optional<ReplayFile> file = ReplayFile::load(path, fault);
        EXPECT_TRUE(file) << fault;
        if (!file) {
            return file;
        }
        const Played played = replay(path, orvel::loop::FrameSteps::kMaxFrameGameTime);
        EXPECT_EQ(played.divergence, "");
        EXPECT_EQ(played.ticks, file->end.tick);
        EXPECT_EQ(played.hash, file->end.hash);
        return file;
    }

    // The ticks a replay played from S (that tick included) to its end.
    static std::int64_t ticksAfterStart(const ReplayFile& file) {
        return file.end.tick - kStartScreenTicks;
    }
};

// Plans: what the player does after S.
void catchEveryMouse(ReplayCasesTest& t, ReplayPlanner& p, std::vector<InputRecord>& ticks) {
    while (t.loop->gameState->miceLeft > 0 && !t.loop->gameState->isOver()) {
        SceneObject* mouse = t.nearest(Mouse);
        ASSERT_NE(mouse, nullptr);
        ASSERT_TRUE(p.reach(mouse, ticks)) << t.loop->gameState->miceLeft << " left";
    }
}

// The next frame draws `line` over the scene.
bool shows(const LoopHelper& loop, const std::string& line) {
    const std::vector<orvel::scene::PlacedLine> lines = loop.overlayLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const orvel::scene::PlacedLine& placed) { return placed.text == line; });
}

void untilOver(ReplayPlanner& planner, std::vector<InputRecord>& ticks, LoopHelper& loop,
               const InputRecord& input) {
    while (!loop.gameState->isOver()) {
        planner.hold(input, 1, ticks);
    }
    planner.hold(InputRecord(), 30, ticks);
}

} // namespace

TEST_F(ReplayCasesTest, CommittedGamesReplayToTheirRecordedOutcome) {
    const bool renewing = std::getenv("LIDORRA_RENEW_REPLAYS") != nullptr;
    struct Case {
        const char* name;
        unsigned int seed;
        std::function<void(ReplayCasesTest&, ReplayPlanner&, std::vector<InputRecord>&)> plan;
        std::function<void(ReplayCasesTest&, const ReplayFile&)> check;
    };
    InputRecord up;
    up.run = true;
    const auto pickUp = [](int type) {
        return [type](ReplayCasesTest& t, ReplayPlanner& planner, std::vector<InputRecord>& ticks) {
            SceneObject* target = t.nearest(type);
            ASSERT_NE(target, nullptr);
            ASSERT_TRUE(planner.reach(target, ticks)) << "no way to the pickup found";
            planner.hold(InputRecord(), 30, ticks);
        };
    };
    const Case cases[] = {
        {"fall", kOpenRunSeed,
         [&](ReplayCasesTest& t, ReplayPlanner& p, std::vector<InputRecord>& ticks) {
             untilOver(p, ticks, *t.loop, up);
         },
         [](ReplayCasesTest& t, const ReplayFile&) {
             EXPECT_TRUE(t.loop->gameState->fellIntoWater);
             EXPECT_EQ(t.loop->gameState->lives, 0);
             EXPECT_EQ(t.loop->gameState->miceLeft, 6);
             EXPECT_GT(t.loop->gameState->timeLeft, 80.0);
             EXPECT_FALSE(t.loop->started);
             EXPECT_TRUE(shows(*t.loop, "GAME OVER"));
             EXPECT_TRUE(shows(*t.loop, "The cat fell into the water"));
         }},
        {"time-out", kOpenRunSeed,
         [&](ReplayCasesTest& t, ReplayPlanner& p, std::vector<InputRecord>& ticks) {
             untilOver(p, ticks, *t.loop, InputRecord());
         },
         [](ReplayCasesTest& t, const ReplayFile& file) {
             EXPECT_LE(t.loop->gameState->timeLeft, 0.0);
             EXPECT_FALSE(t.loop->gameState->fellIntoWater);
             EXPECT_EQ(t.loop->gameState->lives, 3);
             EXPECT_FALSE(t.loop->started);
             EXPECT_TRUE(shows(*t.loop, "GAME OVER"));
             EXPECT_TRUE(shows(*t.loop, "Time is up"));
             // 90 seconds of ticks, then the half second after.
             EXPECT_EQ(ticksAfterStart(file), 90 * 60 + 30);
         }},
        {"pause", kOpenRunSeed,
         [&](ReplayCasesTest&, ReplayPlanner& p, std::vector<InputRecord>& ticks) {
             p.hold(InputRecord(), 60, ticks);
             p.hold(press(GLFW_KEY_P), 1, ticks);
             p.hold(InputRecord(), 300, ticks); // five seconds paused
             p.hold(press(GLFW_KEY_P), 1, ticks);
             p.hold(InputRecord(), 60, ticks);
         },
         [](ReplayCasesTest& t, const ReplayFile&) {
             // Two seconds ran: the one before the pause (and the tick of S), the one after.
             EXPECT_NEAR(t.loop->gameState->timeLeft, 90.0 - 122 * kTick, 1e-4);
             EXPECT_FALSE(t.loop->paused);
             EXPECT_TRUE(t.loop->started);
         }},
        {"restart", kOpenRunSeed,
         [&](ReplayCasesTest& t, ReplayPlanner& p, std::vector<InputRecord>& ticks) {
             untilOver(p, ticks, *t.loop, up);
             p.hold(press(GLFW_KEY_S), 1, ticks);
             p.hold(InputRecord(), 60, ticks);
         },
         [](ReplayCasesTest& t, const ReplayFile&) {
             EXPECT_TRUE(t.loop->started);
             EXPECT_FALSE(t.loop->gameState->isOver());
             EXPECT_EQ(t.loop->gameState->lives, 3);
             EXPECT_EQ(t.loop->gameState->miceLeft, 6);
             EXPECT_NEAR(t.loop->gameState->timeLeft, 90.0 - 61 * kTick, 1e-4);
             EXPECT_EQ(t.loop->world->objects.size(), t.loop->world->savedObjects.size());
             EXPECT_FALSE(shows(*t.loop, "GAME OVER"));
             EXPECT_FALSE(shows(*t.loop, "The cat fell into the water"));
         }},
        {"heart", kOpenRunSeed, pickUp(Heart),
         [](ReplayCasesTest& t, const ReplayFile&) {
             EXPECT_EQ(t.loop->gameState->lives, 4);
             EXPECT_FALSE(t.loop->gameState->isOver());
         }},
        {"clock", kOpenRunSeed, pickUp(Clock),
         [](ReplayCasesTest& t, const ReplayFile& file) {
             EXPECT_NEAR(t.loop->gameState->timeLeft, 90.0 + 25.0 - ticksAfterStart(file) * kTick,
                         1e-3);
             EXPECT_FALSE(t.loop->gameState->isOver());
         }},
        {"green-mouse", kOpenRunSeed, pickUp(GreenMouse),
         [](ReplayCasesTest& t, const ReplayFile&) {
             EXPECT_EQ(t.loop->gameState->lives, 2);
             EXPECT_EQ(t.loop->gameState->miceLeft, 6);
             EXPECT_FALSE(t.loop->gameState->isOver());
         }},
        {"win", kOpenRunSeed,
         [&](ReplayCasesTest& t, ReplayPlanner& p, std::vector<InputRecord>& ticks) {
             catchEveryMouse(t, p, ticks);
             p.hold(InputRecord(), 30, ticks);
         },
         [](ReplayCasesTest& t, const ReplayFile&) {
             EXPECT_EQ(t.loop->gameState->miceLeft, 0);
             EXPECT_GT(t.loop->gameState->timeLeft, 0.0);
             EXPECT_GT(t.loop->gameState->lives, 0);
             EXPECT_FALSE(t.loop->gameState->fellIntoWater);
             EXPECT_FALSE(t.loop->started);
             EXPECT_TRUE(shows(*t.loop, "YOU WON!"));
             EXPECT_TRUE(shows(*t.loop, PromptLines::timeLeftLine(t.loop->gameState->timeLeft)));
             EXPECT_FALSE(shows(*t.loop, "GAME OVER"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string(LIDORRA_TEST_REPLAYS) + "/" + c.name + ".replay";
        if (renewing) {
            renew(path, c.seed, [&](ReplayPlanner& p, std::vector<InputRecord>& ticks) {
                c.plan(*this, p, ticks);
            });
        }
        const std::optional<ReplayFile> file = expectPlaysToItsEnd(path);
        ASSERT_TRUE(file);
        c.check(*this, *file);
    }
}

// The start screen's demo (data/Replays/demo.replay), installed with the game: a short won game
// on a layout of its own, which must play to its end on this build. Renewed with the test
// replays.
TEST_F(ReplayCasesTest, TheDemoPlaysToItsEndOnThisBuild) {
    constexpr unsigned int kDemoSeed = 4242u;
    constexpr int kAfterTheWin = 180; // ticks: "YOU WON!" stays a while before the demo ends
    const std::string path = LIDORRA_DEMO_REPLAY;
    if (std::getenv("LIDORRA_RENEW_REPLAYS") != nullptr) {
        renew(path, kDemoSeed, [&](ReplayPlanner& p, std::vector<InputRecord>& ticks) {
            catchEveryMouse(*this, p, ticks);
            p.hold(InputRecord(), kAfterTheWin, ticks);
        });
    }
    ASSERT_TRUE(expectPlaysToItsEnd(path));
    EXPECT_TRUE(loop->gameState->isWon());
}

// Replays hold actions, not keys: every committed game plays to its recorded end under a
// settings file that puts every action on another key, start and pause on each other's.
TEST_F(ReplayCasesTest, EveryCommittedGamePlaysTheSameUnderOtherKeys) {
    const std::string rebound = "key_run = Down\nkey_turn_left = Right\nkey_turn_right = Left\n"
                                "key_jump = Up\nkey_start = P\nkey_pause = S\n";
    TempDir folder;
    folder.write("lidorra/settings.ini", rebound);
    const std::string file = (folder.path / "lidorra" / "settings.ini").string();
    chooseSettings(file);
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LIDORRA_TEST_REPLAYS)) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_TRUE(expectPlaysToItsEnd(entry.path().string()));
        EXPECT_EQ(loop->playerSettings().keys.key(KeyBindings::Start), GLFW_KEY_P);
        ++played;
    }
    EXPECT_GT(played, 0);
    SCOPED_TRACE("demo");
    EXPECT_TRUE(expectPlaysToItsEnd(LIDORRA_DEMO_REPLAY));
    EXPECT_EQ(support::contentsOf(file), rebound);
}
