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
#include "replay/RunLink.h"
#include "world/GamePath.h"
#include "world/Ghost.h"

#include <string>

const int ReplaySession::kTickRate = orvel::loop::FrameSteps::kTicksPerSecond;
const char* const ReplaySession::kGameVersion = LIDORRA_VERSION;

namespace {

// How the lines of a replay name a run given by its link: the link itself is too long.
constexpr const char* kLinkName = "from its link";

} // namespace

std::optional<ReplayFile> ReplaySession::loadRun(const std::string& argument, bool sameVersion,
                                                 std::string& fault) {
    if (RunLink::isLink(argument)) {
        std::optional<ReplayFile> run = RunLink::read(argument, kGameVersion, kTickRate, fault);
        // A bare word with no file of its name that carries no run may have been meant as a
        // file.
        std::string unread;
        if (!run && argument.find(RunLink::kMarker) == std::string::npos &&
            !RunLink::decode(argument, unread)) {
            fault = "Replay " + platform::shownPath(argument) +
                    ": no such file, nor a run's link (" + fault.substr(fault.find(": ") + 2) + ")";
        }
        return run;
    }
    std::optional<ReplayFile> run = ReplayFile::load(argument, fault);
    if (!run) {
        return run;
    }
    const std::string differs = sameVersion ? RunLink::unlike(*run, kGameVersion, kTickRate)
                                            : RunLink::unlike(*run, run->gameVersion, kTickRate);
    if (!differs.empty()) {
        fault = "Replay " + platform::shownPath(argument) + ": " + differs;
        return std::nullopt;
    }
    return run;
}

ReplaySession::ReplaySession(const ReplayOptions& options) : options(options) {
    std::string fault;
    if (!options.replay.empty()) {
        // A file of another version still plays: its hashes tell where it parts, if it does.
        replay = loadRun(options.replay, false, fault);
        if (!replay) {
            platform::fatalError(fault);
        }
        layoutSeed = replay->seed;
        return;
    }
    if (!options.ghost.empty()) {
        // The ghost moves by this game's rules: a run of another version would leave its path.
        ghost = loadRun(options.ghost, true, fault);
        if (!ghost) {
            platform::fatalError(fault);
        }
    }
    layoutSeed = ghost ? ghost->seed : GamePath::layoutSeed();
    if (!options.record.empty()) {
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

std::string ReplaySession::endLine(std::int64_t ticks, std::uint64_t hash) {
    return "Replay ended at tick " + std::to_string(ticks) + ": state " + StateHash::hex(hash);
}

std::unique_ptr<orvel::loop::ReplaySteps> ReplaySession::makeSteps(orvel::loop::InputHandler* input,
                                                                   orvel::loop::LoopHelper* loop) {
    if (replay) {
        // A replay is somebody's game played again: it never changes the player's best time.
        loop->keepNoResults();
    }
    if (ghost) {
        // Recorded from the start screen: the ghost sets off with the player's start key.
        loop->raceAgainst(ghost->fromFirstStart());
    }
    const std::string replayName =
        RunLink::isLink(options.replay) ? kLinkName : platform::shownPath(options.replay);
    auto steps = std::make_unique<orvel::loop::ReplaySteps>(
        input, loop, replay ? &*replay : nullptr, replayName, recorder.get());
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
        platform::report(endLine(steps.ticks(), steps.stateHash()));
    }
    return status;
}
