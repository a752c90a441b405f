/*
 * Carries a player's best win from game to game and drives the ghost that replays it. A game runs
 * through gameBegins(), then tickPlayed() for its ticks, then gameEnded(), which compares the time
 * left with the best one and may hand the new run to the ghost. The demo borrows the same world
 * and camera between demoBegins() and demoEnds(), and its ticks and ending leave the records
 * alone.
 */
#include "game/RunResults.h"

#include "game/GamePhase.h"
#include "game/GameState.h"
#include "game/StateHash.h"
#include "replay/BestRun.h"
#include "replay/BestTime.h"
#include "replay/InputRecord.h"
#include "view/Camera.h"
#include "world/GamePath.h"
#include "world/Ghost.h"
#include "world/World.h"

// Members are initialised in the order the header declares them, so bestTime exists when bestRun's
// initialiser asks it for a best time.
RunResults::RunResults(World* world, GameState* gameState, const orvel::loop::GamePhase& phase,
                       int tickRate, std::unique_ptr<Ghost> ghost)
    : bestTime(std::make_unique<BestTime>()),
      bestRun(std::make_unique<BestRun>(BestRun::defaultFile(), bestTime->best().has_value())),
      ghost(std::move(ghost)), world(world), gameState(gameState), phase(phase),
      tickRate(tickRate) {
    bestRun->refuseUnlike(LIDORRA_VERSION, tickRate);
    // The parameter of the same name has been moved from and is null here, hence this->.
    this->ghost->setRun(bestRun->run());
}

RunResults::~RunResults() = default;

void RunResults::gameBegins() {
    newBest = false;
    ghost->restart(*world->hero, gameState->currentPlatform);
    bestRun->begin(world->path->seed, LIDORRA_VERSION, tickRate);
}

void RunResults::tickPlayed(float seconds, const InputRecord& input) {
    if (ghostReady()) {
        ghost->step(seconds, world->savedObjects);
    }
    // The phase is tested first, so a demo's input doesn't reach the recording; the state is
    // hashed only when played() returns true.
    if (!phase.demoPlaying() && bestRun->played(input)) {
        bestRun->check(StateHash::of(*gameState, *world));
    }
}

void RunResults::gameEnded() {
    if (!gameState->isWon() || phase.demoPlaying()) {
        return;
    }
    // Copied before recordWin(), which may change the best time.
    const std::optional<double> before = bestTime->best();
    bestTime->recordWin(gameState->timeLeft);
    // More time left is better, and a tie keeps the older run: after a best of 40, a win with 42.5
    // left is kept and one with 40 is not.
    if (!before || *before < gameState->timeLeft) {
        newBest = keeping;
        bestRun->keep(StateHash::of(*gameState, *world));
        // A shared run stays with the ghost even when the player beats the best time.
        if (!racing) {
            ghost->setRun(bestRun->run());
        }
    }
}

void RunResults::raceAgainst(const ReplayFile& run) {
    ghost->setRun(run);
    ghostShown = true;
    racing = true;
}

void RunResults::demoBegins(unsigned int seed, orvel::scene::Camera& camera) {
    // The seed and the camera are saved before either is overwritten; the new camera is built
    // last, from the hero as the reset leaves it.
    playerSeed = world->path->seed;
    playerCamera = std::make_unique<orvel::scene::Camera>(camera);
    world->path->layOut(seed);
    world->reset();
    camera = orvel::scene::Camera(world->hero->body);
    camera.attached = false;
}

// Needs an earlier demoBegins(), since playerSeed is 0 until then. The world is laid out again but
// not reset here.
void RunResults::demoEnds(orvel::scene::Camera& camera) {
    world->path->layOut(playerSeed);
    if (playerCamera) {
        camera = *playerCamera;
        playerCamera.reset();
    }
}

void RunResults::keepNoResults() {
    keeping = false;
    bestTime = std::make_unique<BestTime>(std::string());
    bestRun = std::make_unique<BestRun>(std::string(), false);
    // Also drops a run given by raceAgainst(), so that call has to come after this one.
    ghost->setRun(std::nullopt);
}

std::string RunResults::toggleGhost() {
    if (!ghost->run()) {
        return "No best run yet: win a game for a ghost";
    }
    if (ghost->run()->seed != world->path->seed) {
        return "No ghost: the best run was on another layout";
    }
    // Both refusals above return before this, leaving the choice as it was.
    ghostShown = !ghostShown;
    return ghostShown ? "Ghost shown" : "Ghost hidden";
}

bool RunResults::ghostReady() const {
    const std::optional<ReplayFile>& run = ghost->run();
    return run && run->seed == world->path->seed && !phase.demoPlaying();
}

std::optional<double> RunResults::best() const {
    return bestTime->best();
}
