#pragma once

#include "GlTestContext.h"

#include "input/FrameSteps.h"
#include "render/TargetLimit.h"

#include <gtest/gtest.h>
#include <memory>

class SoundHandler;
namespace orvel {
namespace loop {
class InputHandler;
class LoopHelper;
} // namespace loop
} // namespace orvel

// The whole game as the entry point builds it (sound handler, loop coordinator, input
// handler) in a small window, with the data folder as working directory and sound going to
// OpenAL's silent output.
class GameFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 360;

    GameFixture();
    ~GameFixture() override; // where the game's classes are complete
    void SetUp() override;
    void TearDown() override;

    // Builds the game, with the layout of kOpenRunSeed; a visible window can receive real key
    // presses.
    void build(bool visible, int width = kWidth, int height = kHeight);
    // Builds the game in the context already made.
    void buildGame();
    // Runs `frames` frames of `frameTime` seconds as the frame loop does, without drawing:
    // ticks of 1/60 s, the time short of a whole tick carried to the next frame.
    void step(int frames, double frameTime);

    // The largest render target the game is built with, beside the driver's own limits.
    orvel::scene::TargetLimit targetLimit;
    std::unique_ptr<GlTestContext> context;
    std::unique_ptr<SoundHandler> sound;
    std::unique_ptr<orvel::loop::LoopHelper> loop;
    std::unique_ptr<orvel::loop::InputHandler> input;
    std::unique_ptr<orvel::loop::FrameSteps> frameSteps;
};
