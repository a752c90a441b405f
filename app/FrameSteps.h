#pragma once

namespace orvel {
namespace loop {
class InputHandler;
class LoopHelper;

// Advances the game by one frame: hero control and the rules as simulation steps, then what
// happens once per frame (mouse look, the camera, the frustum, the matrices) from the state
// the steps left.
class FrameSteps {
  public:
    // Neither is owned.
    FrameSteps(InputHandler* inputHandler, LoopHelper* loopHelper);

    // One frame of `frameTime` seconds.
    void advance(double frameTime);

  private:
    InputHandler* inputHandler; // not owned
    LoopHelper* loopHelper;     // not owned
};

} // namespace loop
} // namespace orvel
