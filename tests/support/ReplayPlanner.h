#pragma once

#include "replay/InputRecord.h"

#include <vector>

namespace orvel {
namespace loop {
class FrameSteps;
class InputHandler;
class LoopHelper;
} // namespace loop
namespace scene {
class SceneObject;
}
} // namespace orvel

// Finds the keys and pointer moves that take the cat to a pickup, by trying moves in the real
// game and taking each back: a move turns the cat with the pointer, runs (jumping or not) for
// a while and waits until it stands again. The moves that bring it nearest, without a fall or
// a life lost on the way, are kept and played. Used to record the committed replays.
class ReplayPlanner {
  public:
    // None is owned; the game plays in `steps`' ticks.
    ReplayPlanner(orvel::loop::InputHandler* input, orvel::loop::LoopHelper* loop,
                  orvel::loop::FrameSteps* steps);

    // Plays moves until `target` is taken from the world, adding every tick's input to
    // `played`; false when no run of moves reaches it within `maxMoves`.
    bool reach(orvel::scene::SceneObject* target, std::vector<InputRecord>& played,
               int maxMoves = 60);
    // Plays `input` for `ticks` ticks, adding it to `played`.
    void hold(const InputRecord& input, int ticks, std::vector<InputRecord>& played);

  private:
    struct Move {
        float heading; // degrees, where the cat turns to first
        int runTicks;
        bool jump;
    };
    struct Snapshot;

    Snapshot save() const;
    void restore(const Snapshot& snapshot);
    // Plays `move`, adding its ticks to `played`.
    void play(const Move& move, std::vector<InputRecord>& played);
    float heading() const;

    orvel::loop::InputHandler* input;
    orvel::loop::LoopHelper* loop;
    orvel::loop::FrameSteps* steps;
};
