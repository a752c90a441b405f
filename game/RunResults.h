#pragma once

#include <memory>
#include <optional>
#include <string>

class BestRun;
class BestTime;
class GameState;
class ReplayFile;
class Ghost;
class World;
struct InputRecord;
namespace orvel {
namespace loop {
class GamePhase;
} // namespace loop
namespace scene {
class Camera;
} // namespace scene
} // namespace orvel

// What the player's games leave behind: the best won time, the game that won it (the best
// run) and its ghost, which plays it again beside the next games. Nothing is kept of a demo
// or, once keepNoResults() has said so, of any game (a replay is somebody's game played
// again). The demo's own layout and camera are set here too, the player's kept aside and set
// again when it ends.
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
    // The demo's game as it was recorded: its layout (`seed`), from a game just built, seen by
    // a camera just made. The player's layout and `camera` are kept aside; the camera object
    // stays the one everything points to.
    void demoBegins(unsigned int seed, orvel::scene::Camera& camera);
    // The player's layout and camera come back.
    void demoEnds(orvel::scene::Camera& camera);
    // From now on the ghost runs `run` (somebody's, shared), shown at once, in place of the
    // best run's: a new best time of the player's keeps its run without replacing it.
    void raceAgainst(const ReplayFile& run);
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
    bool racing = false;                // the ghost runs a shared run (raceAgainst), not the best
    // The game that ended last won a better time than any kept before it (and it was kept).
    bool newBest = false;

  private:
    World* world;         // not owned
    GameState* gameState; // not owned
    const orvel::loop::GamePhase& phase;
    int tickRate;
    bool keeping = true;                                // false once keepNoResults() has said so
    unsigned int playerSeed = 0;                        // the player's layout, while the demo plays
    std::unique_ptr<orvel::scene::Camera> playerCamera; // the player's, while the demo plays
};
