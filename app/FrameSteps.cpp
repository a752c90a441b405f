#include "app/FrameSteps.h"

#include "game/LoopHelper.h"
#include "ui/InputHandler.h"

namespace orvel {
namespace loop {

FrameSteps::FrameSteps(InputHandler* inputHandler, LoopHelper* loopHelper)
    : inputHandler(inputHandler), loopHelper(loopHelper) {}

void FrameSteps::advance(double frameTime) {
    const float seconds = static_cast<float>(frameTime);
    inputHandler->step(seconds);
    loopHelper->step(seconds);
    // Mouse look only turns the hero and tilts the camera, which the rules never read.
    inputHandler->look();
    loopHelper->update(seconds);
}

} // namespace loop
} // namespace orvel
