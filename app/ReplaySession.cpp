#include "app/ReplaySession.h"

#include "game/LoopHelper.h"
#include "game/StateHash.h"
#include "input/FrameSteps.h"
#include "input/ReplaySteps.h"
#include "input/StartScreenDemo.h"
#include "platform/Report.h"
#include "platform/ShownText.h"
#include "replay/BestRun.h"
#include "replay/BestTime.h"
#include "replay/ReplayRecorder.h"
#include "world/GamePath.h"
#include "world/Ghost.h"

#include <string>

const int ReplaySession::kTickRate = orvel::loop::FrameSteps::kTicksPerSecond;
const char* const ReplaySession::kGameVersion = LIDORRA_VERSION;

ReplaySession::ReplaySession(const ReplayOptions& options) : options(options) {
    if (!options.replay.empty()) {
        std::string fault;
        replay = ReplayFile::load(options.replay, fault);
        if (!replay) {
            platform::fatalError(fault);
        }
        if (replay->tickRate != kTickRate) {
            platform::fatalError("Replay " + platform::shownPath(options.replay) + ": has " +
                                 std::to_string(replay->tickRate) +
                                 " ticks a second; this game plays " + std::to_string(kTickRate));
        }
        layoutSeed = replay->seed;
        return;
    }
    layoutSeed = GamePath::layoutSeed();
    if (!options.record.empty()) {
        std::string fault;
        recorder = ReplayRecorder::open(options.record, fault);
        if (!recorder) {
            platform::fatalError(fault);
        }
        // The header is written at once: a place that cannot take it is known now.
        if (!recorder->begin(kGameVersion, layoutSeed, kTickRate)) {
            platform::fatalError(recorder->fault());
        }
        if (const std::string earlier = recorder->earlierLine(); !earlier.empty()) {
            platform::report(earlier, platform::Stream::Error);
        }
    }
}

ReplaySession::~ReplaySession() = default;

std::unique_ptr<orvel::loop::ReplaySteps> ReplaySession::makeSteps(orvel::loop::InputHandler* input,
                                                                   orvel::loop::LoopHelper* loop) {
    if (replay) {
        // A replay is somebody's game played again: it never changes the player's best time.
        loop->keepNoResults();
    }
    auto steps = std::make_unique<orvel::loop::ReplaySteps>(
        input, loop, replay ? &*replay : nullptr, platform::shownPath(options.replay),
        recorder.get());
    // The start screen's demo plays only in the player's own games: a recording would keep
    // it as the player's input.
    if (!replay && !recorder) {
        steps->offerDemo(orvel::loop::StartScreenDemo::fromEnvironment());
    }
    return steps;
}

int ReplaySession::finish(const orvel::loop::ReplaySteps& steps) {
    int status = 0;
    if (recorder && !recorder->finish(steps.ticks(), steps.stateHash())) {
        platform::report(recorder->fault());
        status = 1;
    }
    if (replay) {
        if (!steps.divergence().empty()) {
            platform::report(steps.divergence());
            return 1;
        }
        platform::report("Replay ended at tick " + std::to_string(steps.ticks()) + ": state " +
                         StateHash::hex(steps.stateHash()));
    }
    return status;
}
