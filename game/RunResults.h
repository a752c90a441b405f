#pragma once

#include <memory>
#include <optional>
#include <string>

class BestRun;
class BestTime;
class GameState;
class Ghost;
class World;
struct InputRecord;
namespace orvel {
namespace loop {
class GamePhase;
} // namespace loop
} // namespace orvel

// What the player's games leave behind: the best won time, the game that won it (the best
// run) and its ghost, which plays it again beside the next games. Nothing is kept of a demo
// or, once keepNoResults() has said so, of any game (a replay is somebody's game played
// again). The demo's own layout is laid here too, the player's kept aside and laid again when
// it ends.
class RunResults {
  public:
    // Reads the best time and run from the user's folder, refusing a run of another version or
    // tick rate than `tickRate`, for `ghost` to play. Reads `world`, `gameState` and `phase`
    // (none owned) as the games go.
    RunResults(World* world, GameState* gameState, const orvel::loop::GamePhase& phase,
               int tickRate, std::unique_ptr<Ghost> ghost);
    ~RunResults();

    RunResults(const RunResults&) = delete;
    RunResults& operator=(const RunResults&) = delete;

    // A game starts: the ghost at the start of its run, the recording of the game begun.
    void gameBegins();
    // A tick of `seconds` of the game, played from `input`: the ghost moves, and the tick is
    // kept in the recording.
    void tickPlayed(float seconds, const InputRecord& input);
    // The rules have ended the game: a won time is kept when it is the best, with its run,
    // which the ghost plays from the next game on.
    void gameEnded();
    // The demo's layout (`seed`) is laid, the player's kept aside.
    void demoBegins(unsigned int seed);
    // The player's layout is laid again.
    void demoEnds();
    // From now on nothing is kept of the games played: no best time, no best run, no ghost.
    void keepNoResults();

    // G: shows or hides the ghost; returns what to tell the player (or why there is none).
    std::string toggleGhost();
    // The ghost has a run for this layout and no demo is playing.
    bool ghostReady() const;
    // The best won time left, in seconds, if any.
    std::optional<double> best() const;

    std::unique_ptr<BestTime> bestTime; // the best won time left
    std::unique_ptr<BestRun> bestRun;   // the game that won it, and this one
    std::unique_ptr<Ghost> ghost;       // the best run played again
    bool ghostShown = false;            // G

  private:
    World* world;         // not owned
    GameState* gameState; // not owned
    const orvel::loop::GamePhase& phase;
    int tickRate;
    unsigned int playerSeed = 0; // the player's layout, while the demo plays
};
