#include "input/FrameSteps.h"

#include "game/LoopHelper.h"
#include "input/InputHandler.h"

#include <algorithm>
#include <cmath>

namespace orvel {
namespace loop {

FrameSteps::Plan FrameSteps::plan(double frameTime) {
    const double gameTime = std::min(frameTime, kMaxFrameGameTime);
    const int count = std::max(1, static_cast<int>(std::ceil(gameTime * kStepsPerSecond)));
    return Plan{count, static_cast<float>(gameTime / count)};
}

FrameSteps::FrameSteps(InputHandler* inputHandler, LoopHelper* loopHelper)
    : inputHandler(inputHandler), loopHelper(loopHelper) {}

void FrameSteps::advance(double frameTime) {
    const Plan steps = plan(frameTime);
    for (int i = 0; i < steps.count; ++i) {
        inputHandler->step(steps.length);
        loopHelper->step(steps.length);
        if (loopHelper->ending()) {
            break; // nothing moves after the step that ended the game
        }
    }
    // Mouse look only turns the hero and tilts the camera, which the rules never read.
    inputHandler->look();
    loopHelper->update(static_cast<float>(frameTime));
}

} // namespace loop
} // namespace orvel
