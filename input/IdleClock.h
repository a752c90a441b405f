#pragma once

#include <cstdint>

// Counts the ticks the start screen has waited with no key pressed, for the demo that plays
// after a while. It runs on the game's ticks, so it waits as long at any frame rate, and a
// test drives it a tick at a time.
class IdleClock {
  public:
    // Due after `ticksToWait` ticks (at least one).
    explicit IdleClock(std::int64_t ticksToWait);

    // One tick: `waiting` while the start screen shows with nothing open over it, `pressed`
    // when a key came in it. Any other tick starts the count again. True on the tick that
    // completes the wait; the count then starts again.
    bool tick(bool waiting, bool pressed);
    // Starts the count again.
    void restart() { count = 0; }
    // Ticks waited so far.
    std::int64_t waited() const { return count; }

  private:
    std::int64_t needed;
    std::int64_t count = 0;
};
