#pragma once

namespace orvel {
namespace loop {
class InputHandler;
class LoopHelper;

// Advances the game by one frame. Hero control and the rules run as equal steps of at most
// 1/60 s, so the cat runs, jumps, falls and catches mice the same at 3 frames a second as at
// 300; mouse look, the camera, the frustum and the matrices then follow once, from the state
// the steps left.
class FrameSteps {
  public:
    static constexpr int kStepsPerSecond = 60; // a step lasts at most 1/60 s
    // Game time one frame may advance, seconds. A longer stall (the scene loading before the
    // first frame, a window being dragged) is dropped, not replayed: the game never jumps
    // further ahead than this between two pictures the player sees.
    static constexpr double kMaxFrameGameTime = 0.5;

    // How a frame's time divides into steps.
    struct Plan {
        int count;    // at least 1: a frame of no time is still one step of 0 s
        float length; // seconds each
    };
    // The fewest equal steps of at most 1/60 s that cover `frameTime` seconds, clamped to
    // kMaxFrameGameTime.
    static Plan plan(double frameTime);

    // Neither is owned.
    FrameSteps(InputHandler* inputHandler, LoopHelper* loopHelper);

    // One frame of `frameTime` seconds: the steps, each moving the hero and then applying the
    // rules, until the rules end the game; then mouse look and the coordinator's update.
    void advance(double frameTime);

  private:
    InputHandler* inputHandler; // not owned
    LoopHelper* loopHelper;     // not owned
};

} // namespace loop
} // namespace orvel
