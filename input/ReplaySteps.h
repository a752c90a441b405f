#pragma once

#include "input/FrameSteps.h"
#include "replay/ReplayCursor.h"

#include <cstdint>
#include <memory>
#include <string>

class ReplayFile;
class ReplayRecorder;

namespace orvel {
namespace loop {
class StartScreenDemo;

// The frame steps of a game that is recorded or replayed. Recording writes every tick's input
// and, every ReplayFile::kHashInterval ticks, the state's hash. Replaying plays the file's
// records instead of the player's (the keyboard and pad then do nothing but Escape, F2 and
// F11), compares the state's hash wherever the file holds one, and is finished after the last
// tick or at the first hash that differs.
class ReplaySteps : public FrameSteps {
  public:
    // `replay` (nullptr: the player plays) and `recorder` (nullptr: nothing is written) are
    // not owned; `replayName` names the replay in the divergence line.
    ReplaySteps(InputHandler* inputHandler, LoopHelper* loopHelper, const ReplayFile* replay,
                const std::string& replayName, ReplayRecorder* recorder);
    ~ReplaySteps() override;

    bool finished() const override;
    // Plays `demo` on the start screen when it has waited long enough (player's games only).
    void offerDemo(std::unique_ptr<StartScreenDemo> demo);
    // The demo offered, if any.
    StartScreenDemo* startScreenDemo() const { return demo.get(); }
    // For a fast replay: ticks as fast as they run, until the replay is finished or
    // `wallSeconds` of wall-clock time have passed; the hero is then drawn as it stands.
    void advanceFast(double wallSeconds);

    // The hash of the game's state now.
    std::uint64_t stateHash() const;
    // Empty unless the replay's hashes stopped matching: then the line that says where.
    const std::string& divergence() const { return divergenceLine; }

  protected:
    InputRecord nextRecord() override;
    void afterTick(const InputRecord& record) override;

  private:
    // How long the notice of a recording that stopped stays, in seconds of running game.
    static constexpr double kStoppedNoticeSeconds = 8.0;
    // Tells the player at once that the recording could not go on: the line on standard error
    // and a notice in the game, which plays on.
    void reportStoppedRecording();
    // Compares the state after `tick` with the hashes the file holds for it.
    void compare(std::int64_t tick);

    const ReplayFile* replay; // not owned
    std::string replayName;
    ReplayRecorder* recorder; // not owned
    ReplayCursor cursor;      // on `replay`
    std::string divergenceLine;
    std::unique_ptr<StartScreenDemo> demo;
};

} // namespace loop
} // namespace orvel
