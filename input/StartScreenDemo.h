#pragma once

#include "input/IdleClock.h"
#include "replay/InputRecord.h"
#include "replay/ReplayCursor.h"
#include "replay/ReplayFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvel {
namespace scene {
class Camera;
}
namespace loop {
class LoopHelper;

// The demo of the start screen: after kIdleSeconds there with no key pressed, the game plays
// a recorded game (its own layout, its own sounds) under "DEMO - press S to play". Any key
// ends it and brings the start screen back, as it was, but the start key, which starts a game
// at once (Escape quits, as always). At its end, too, the start screen comes back. A demo
// whose hashes stop matching (this build plays it differently) ends there with one line, and
// is not played again.
class StartScreenDemo {
  public:
    static constexpr double kIdleSeconds = 20.0;
    // The longest wait LIDORRA_DEMO_AFTER asks for that counts (some thirty years); a longer
    // one waits as long.
    static constexpr double kLongestIdleSeconds = 1e9;
    // In the data folder.
    static constexpr const char* kFile = "Replays/demo.replay";

    // The demo the environment asks for: none with LIDORRA_DEMO=0; after the seconds in
    // LIDORRA_DEMO_AFTER (for tests) when that is a positive number, else kIdleSeconds. A
    // demo file that cannot be read is named in one line on standard error: no demo then.
    static std::unique_ptr<StartScreenDemo> fromEnvironment();

    // Plays `demo` (named `name` in its line) after `idleTicks` ticks of waiting.
    StartScreenDemo(ReplayFile demo, std::string name, std::int64_t idleTicks);
    ~StartScreenDemo();

    // The record the next tick plays, from the player's own `player`: the player's while no
    // demo plays (a demo that falls due starts here), the demo's while it plays, and nothing
    // or the start key when a press of the player's ends it.
    InputRecord next(const InputRecord& player, LoopHelper& loop);
    // After a tick the demo played: checks its hash; ends it at its last tick or at a hash
    // that differs.
    void after(LoopHelper& loop);
    bool playing() const { return playingNow; }
    // Ticks the demo has played since it began.
    std::int64_t ticks() const { return cursor.played(); }

  private:
    void begin(LoopHelper& loop);
    void end(LoopHelper& loop);
    InputRecord demoRecord();

    ReplayFile demo;
    std::string name;
    IdleClock idle;
    bool playingNow = false;
    bool broken = false; // parted from its hashes once: never played again
    ReplayCursor cursor; // on `demo`
};

} // namespace loop
} // namespace orvel
