#pragma once

#include "app/ReplayOptions.h"
#include "replay/ReplayFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ReplayRecorder;
class SoundHandler;
struct GLFWwindow;
namespace orvel {
namespace loop {
class InputHandler;
class LoopHelper;
class ReplaySteps;
} // namespace loop
} // namespace orvel

// What the replay options make of a run of the game: before the window opens, the replay is
// read or the recording's file made, each fault ending the program with its line; then the
// game is laid with the replay's seed, the frame steps record or replay, and at the end the
// replay's last line is printed and the recording completed.
class ReplaySession {
  public:
    // The tick rate replays are recorded at and played back at.
    static const int kTickRate;
    // The game's version, written into every recording.
    static const char* const kGameVersion;
    // Seconds of wall-clock time between two pictures of a fast replay.
    static constexpr double kFastPictureSeconds = 0.1;

    // Reads the replay or makes the recording's file; a fault ends the program (status 1).
    explicit ReplaySession(const ReplayOptions& options);
    ~ReplaySession();

    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // The run named on the command line by `argument`: a replay file, or a run's link or its
    // text (RunLink::isLink). A file is held to this game's tick rate, and to its version too
    // when `sameVersion` is set (a link always is). On a fault, nothing, and `fault` holds one
    // line naming the run and the fault.
    static std::optional<ReplayFile> loadRun(const std::string& argument, bool sameVersion,
                                             std::string& fault);

    // The line a replay ends with: "Replay ended at tick 3600: state 0123456789abcdef".
    static std::string endLine(std::int64_t ticks, std::uint64_t hash);

    // The seed to lay the path with: the replay's or the ghost's, else this run's.
    unsigned int seed() const { return layoutSeed; }
    bool fast() const { return options.fast; }
    // A replay is watched at the game's own pace: its end stays on screen until a key.
    bool watching() const { return replay.has_value() && !options.fast; }

    // The frame steps of this run (recording or replaying as asked); the objects are not owned.
    std::unique_ptr<orvel::loop::ReplaySteps> makeSteps(orvel::loop::InputHandler* input,
                                                        orvel::loop::LoopHelper* loop);
    // Ends the run after the frame loop: prints the replay's end or divergence, completes the
    // recording. Returns the exit status.
    int finish(const orvel::loop::ReplaySteps& steps);

  private:
    ReplayOptions options;
    std::optional<ReplayFile> replay;
    std::optional<ReplayFile> ghost; // the run raced (--ghost)
    std::unique_ptr<ReplayRecorder> recorder;
    unsigned int layoutSeed = 0;
};
