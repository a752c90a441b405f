#pragma once

#include "replay/InputRecord.h"

#include <cstdint>

namespace orvel {
namespace loop {
class InputHandler;
class LoopHelper;

// Advances the game by one frame in ticks of exactly 1/60 s: a frame runs as many whole ticks
// as its time holds and carries the rest to the next frame, so the game plays the same at 5
// and at 144 frames a second. Each tick plays one input record: the keys pressed and the
// pointer moved since the last tick, the controls held. The camera, the frustum and the
// matrices follow once a frame, from the hero drawn between the last two ticks.
class FrameSteps {
  public:
    static constexpr int kTicksPerSecond = 60;
    static constexpr double kTickSeconds = 1.0 / kTicksPerSecond;
    // Game time one frame may advance, seconds. A longer stall (the scene loading before the
    // first frame, a window being dragged) is dropped, not replayed: the game never jumps
    // further ahead than this between two pictures the player sees.
    static constexpr double kMaxFrameGameTime = 0.5;

    // How a frame's time divides into ticks.
    struct Plan {
        int ticks;      // whole ticks to run now
        double carried; // seconds left over for the next frame, less than one tick
    };
    // The ticks a frame of `frameTime` seconds runs after `carried` seconds left over from
    // the last frame, its time clamped to kMaxFrameGameTime.
    static Plan plan(double carried, double frameTime);

    // Neither is owned.
    FrameSteps(InputHandler* inputHandler, LoopHelper* loopHelper);
    virtual ~FrameSteps() = default;

    // One frame of `frameTime` seconds: the pointer's movement is gathered, the ticks run,
    // then the coordinator's update draws the hero between the last two ticks.
    void advance(double frameTime);
    // One tick with the player's input (see tick(record) for the order).
    void tick();
    // One tick playing `record`: its commands, then the hero's pose is kept for drawing,
    // then hero control and the coordinator's step; a game the rules have ended is ended at
    // once. Then afterTick().
    void tick(const InputRecord& record);

    // True once there is nothing more to play (a replay at its end); advance() then runs no
    // more ticks.
    virtual bool finished() const { return false; }

    // Ticks run since this object was made.
    std::int64_t ticks() const { return tickCount; }
    // Seconds carried to the next frame.
    double carried() const { return carriedTime; }

  protected:
    // Called after every tick with the record it played (nothing here): recording and
    // replaying hook in.
    virtual void afterTick(const InputRecord& record);
    // The record of the next tick: the player's input here; a replay's own instead.
    virtual InputRecord nextRecord();

    InputHandler* inputHandler; // not owned
    LoopHelper* loopHelper;     // not owned

  private:
    std::int64_t tickCount = 0;
    double carriedTime = 0.0;
};

} // namespace loop
} // namespace orvel
