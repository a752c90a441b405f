/*
 * Turns uneven frame times into fixed ticks. advance() asks plan() how many ticks fit, runs them
 * through tick(), then passes the leftover on as the blend for drawing. Subclasses change where
 * records come from with nextRecord(), see them played in afterTick(), and stop the run with
 * finished().
 */
#include "input/FrameSteps.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/GamepadInput.h"
#include "input/GamepadState.h"
#include "input/Globals.h"
#include "input/InputHandler.h"

#include <algorithm>
#include <cmath>

namespace orvel {
namespace loop {

namespace {
constexpr double kRoundingSlack = 1e-6; // ticks
} // namespace

FrameSteps::Plan FrameSteps::plan(double carried, double frameTime) {
    const double time = std::min(carried + std::max(frameTime, 0.0), kMaxFrameGameTime);
    // A frame's time that falls a rounding error short of a whole number of ticks (four
    // frames of 1/240 s) still runs the last of them.
    const int ticks = static_cast<int>(std::floor(time * kTicksPerSecond + kRoundingSlack));
    // The slack can round up to a tick not quite reached, which would leave a tiny negative
    // remainder; it is raised to zero.
    return Plan{ticks, std::max(0.0, time - ticks * kTickSeconds)};
}

FrameSteps::FrameSteps(InputHandler* inputHandler, LoopHelper* loopHelper)
    : inputHandler(inputHandler), loopHelper(loopHelper) {}

void FrameSteps::advance(double frameTime) {
    inputHandler->gatherPointer();
    const Plan frame = plan(carriedTime, frameTime);
    carriedTime = frame.carried;
    // Asked before each tick, so a replay can end in mid-frame; the ticks left in the plan are
    // dropped.
    for (int i = 0; i < frame.ticks && !finished(); ++i) {
        tick();
    }
    loopHelper->blend = static_cast<float>(carriedTime / kTickSeconds);
    // Runs even in a frame without ticks, and gets the whole frame time, not the capped one.
    loopHelper->update(static_cast<float>(frameTime));
}

void FrameSteps::tick() {
    tick(nextRecord());
}

InputRecord FrameSteps::nextRecord() {
    GLFWgamepadstate pad;
    return inputHandler->gather(GamepadInput::firstPad(pad) ? &pad : nullptr);
}

void FrameSteps::tick(const InputRecord& given) {
    // A copy, because readKeyboard() works on the record; afterTick() then receives the record as
    // it was played.
    InputRecord record = given;
    inputHandler->command(record);
    // The pose must be kept before the steps move the hero, or there would be no earlier pose to
    // blend from.
    loopHelper->keepPose();
    if (!InputHandler::replaying) {
        inputHandler->readKeyboard(record);
    }
    inputHandler->step(static_cast<float>(kTickSeconds), record);
    loopHelper->step(static_cast<float>(kTickSeconds), record);
    loopHelper->settleEnd();
    ++tickCount;
    afterTick(record);
}

void FrameSteps::afterTick(const InputRecord&) {}

} // namespace loop
} // namespace orvel
