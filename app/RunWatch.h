#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameState;
namespace orvel {
namespace loop {
class LoopHelper;
class ReplaySteps;
} // namespace loop
} // namespace orvel

// Watching somebody's run at the game's own pace: while it plays, a line says that it is a
// replay and on which layout; at its end the result stays on screen (won with the time left,
// or lost and why, and the state the run ended in) until a key is pressed.
class RunWatch {
  public:
    // Neither is owned; `seed` is the run's layout.
    RunWatch(const orvel::loop::ReplaySteps& steps, orvel::loop::LoopHelper& loop,
             unsigned int seed);

    // Once a frame, after its ticks: the caption follows the run.
    void update();
    // Nothing more to watch: a key was pressed after the run's end was shown, or the run
    // parted from its hashes (whose line ends the game at once).
    bool over() const;

    // The caption while the run plays.
    static std::string playingLine(unsigned int seed);
    // The caption at the run's end: the result in `state` ("Won with 01:23 left", "Lost: fell
    // into the water"), then the state line and what ends the watch.
    static std::vector<std::string> endLines(const GameState& state, std::int64_t ticks,
                                             std::uint64_t hash);

  private:
    const orvel::loop::ReplaySteps& steps; // not owned
    orvel::loop::LoopHelper& loop;         // not owned
    unsigned int seed;
    bool endShown = false;
};
