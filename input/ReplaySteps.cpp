/*
 * Each tick takes its input from one of three sources: the replay's cursor, the demo of the start
 * screen, or the player through FrameSteps. Once the tick has run, afterTick() hands the same
 * record to the recorder, lets the demo check itself, and last compares the state with the
 * replay's hash. A hash that differs fills divergenceLine, and that alone is enough for finished()
 * to end the replay.
 */
#include "input/ReplaySteps.h"

#include "game/LoopHelper.h"
#include "game/StateHash.h"
#include "input/InputHandler.h"
#include "input/StartScreenDemo.h"
#include "platform/Report.h"
#include "platform/ShownText.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"
#include "view/StatusMessage.h"

#include <GLFW/glfw3.h>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace orvel {
namespace loop {

ReplaySteps::ReplaySteps(InputHandler* inputHandler, LoopHelper* loopHelper,
                         const ReplayFile* replay, const std::string& replayName,
                         ReplayRecorder* recorder)
    : FrameSteps(inputHandler, loopHelper), replay(replay), replayName(replayName),
      recorder(recorder), cursor(replay) {
    // MenuPointer reads this flag: while it is set, clicks and wheel steps do not reach the
    // settings screen.
    InputHandler::replaying = replay != nullptr;
}

ReplaySteps::~ReplaySteps() {
    // Both flags are static and outlive this object; a demo cut off in mid-play would otherwise
    // leave them set.
    InputHandler::replaying = false;
    InputHandler::watchingDemo = false;
}

void ReplaySteps::offerDemo(std::unique_ptr<StartScreenDemo> offered) {
    demo = std::move(offered);
}

// Without a replay this stays false. With end.tick at 600, it turns true once ticks() gives 600.
bool ReplaySteps::finished() const {
    return replay != nullptr && (!divergenceLine.empty() || ticks() >= replay->end.tick);
}

std::uint64_t ReplaySteps::stateHash() const {
    return StateHash::of(*loopHelper->gameState, *loopHelper->world);
}

InputRecord ReplaySteps::nextRecord() {
    if (replay == nullptr) {
        // The player's record is gathered even while the demo plays, since a key press in it is
        // what ends the demo.
        return demo != nullptr ? demo->next(FrameSteps::nextRecord(), *loopHelper)
                               : FrameSteps::nextRecord();
    }
    const InputRecord* next = cursor.next();
    // Past the last run is not reached: a replay is finished after its last tick.
    return next != nullptr ? *next : InputRecord();
}

void ReplaySteps::afterTick(const InputRecord& record) {
    const std::int64_t tick = ticks();
    if (recorder != nullptr) {
        recorder->add(record);
        // The state is hashed only on multiples of the interval, and no longer once the recorder
        // has stopped.
        if (tick % ReplayFile::kHashInterval == 0 && !recorder->stopped() &&
            !recorder->check(tick, stateHash())) {
            reportStoppedRecording();
        }
    }
    if (demo != nullptr) {
        demo->after(*loopHelper);
    }
    if (replay == nullptr) {
        return;
    }
    // After the first difference nothing more is compared, so the line keeps naming the earliest
    // tick that went wrong.
    if (divergenceLine.empty() && cursor.hashDue()) {
        compare(tick);
    }
}

void ReplaySteps::reportStoppedRecording() {
    platform::report(recorder->fault(), platform::Stream::Error);
    const std::string kept = std::filesystem::path(recorder->temporaryPath()).filename().string();
    loopHelper->statusMessage->show(recorder->keptAny()
                                        ? "Recording stopped; kept in " +
                                              platform::shownText(kept, platform::kShownWordLength)
                                        : std::string("Recording stopped; nothing kept"));
    loopHelper->statusMessage->secondsLeft = kStoppedNoticeSeconds;
}

void ReplaySteps::compare(std::int64_t tick) {
    const std::uint64_t now = stateHash();
    const std::optional<std::uint64_t> differing = cursor.differingHash(now);
    if (!differing) {
        return;
    }
    const std::uint64_t recorded = *differing;
    char seconds[32];
    // The cast keeps the fraction: at 60 ticks a second, tick 90 would read 1.50.
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(tick) / kTicksPerSecond);
    divergenceLine = "Replay " + replayName + " diverged at tick " + std::to_string(tick) + " (" +
                     seconds + " s): state " + StateHash::hex(now) + ", recorded " +
                     StateHash::hex(recorded);
}

// At least one tick runs, even with wallSeconds at 0, and the last one may overrun the limit, as
// the clock is read only between ticks.
void ReplaySteps::advanceFast(double wallSeconds) {
    const double start = glfwGetTime();
    do {
        tick();
    } while (!finished() && glfwGetTime() - start < wallSeconds);
    loopHelper->blend = 1.0f;
    // The loop is told the wall-clock time spent here, not the much longer game time the ticks may
    // have covered.
    loopHelper->update(static_cast<float>(glfwGetTime() - start));
}

} // namespace loop
} // namespace orvel
