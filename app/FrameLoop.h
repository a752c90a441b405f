#pragma once

#include <memory>

struct GLFWwindow;
class ReplaySession;
class RunWatch;
namespace orvel {
namespace loop {
class LoopHelper;
class ReplaySteps;
} // namespace loop
} // namespace orvel

// The game's frame loop, a frame at a time: clear, poll, the ticks, the picture, swap. The
// desktop calls `runFrame` until it answers false; a browser calls it once per animation
// frame, as it cannot wait inside a loop of ours.
class FrameLoop {
  public:
    // Nothing is owned; everything lives at least as long as the loop.
    FrameLoop(GLFWwindow* window, ReplaySession& replaySession,
              orvel::loop::ReplaySteps& frameSteps, orvel::loop::LoopHelper& loopHelper);
    ~FrameLoop();

    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // False when the loop must not run even once: Escape held while the game started, or a
    // stop asked for during the load.
    bool mayStart() const;
    // Runs one frame; false once the loop has ended (the window closed, Escape, the replay
    // done and, when watched, its end seen, a stop asked for), and then no frame was drawn or
    // the last one is on screen.
    bool runFrame();

  private:
    // Whether the loop ends before the next frame.
    bool ended() const;
    // Escape is held, and not for the settings screen: the loop ends.
    bool escapeQuits();
    // Lets the machine rest when nothing needs frames as fast as the driver allows (no game
    // played, or a watched replay at its end; the desktop's: a browser paces its frames
    // itself).
    void restWhileIdle(double frameStart) const;

    GLFWwindow* window;                   // not owned
    ReplaySession& replaySession;         // not owned
    orvel::loop::ReplaySteps& frameSteps; // not owned
    orvel::loop::LoopHelper& loopHelper;  // not owned
    double previousTime = 0.0;            // seconds, the clock at the previous frame's start
    std::unique_ptr<RunWatch> watch;      // while a replay is watched at the game's pace
};
