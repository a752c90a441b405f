#pragma once

#include "world/HeroPose.h"

struct Hero;

// A cat drawn between its poses of the last two ticks: keep() as each tick begins, show()
// just before drawing and restore() just after, so the rules always find the cat where the
// last tick left it.
class PoseBlend {
  public:
    // Remembers the pose `hero` has now as the one drawing blends from.
    void keep(const Hero& hero);
    // Puts `hero` `blend` of the way from the kept pose (0) to its own (1), remembering its
    // own; with no pose kept yet, or at 1, the hero stays as it is.
    void show(Hero& hero, float blend);
    // Puts `hero` back into the pose it had before show().
    void restore(Hero& hero) const;

  private:
    HeroPose kept;
    bool hasKept = false;
    HeroPose present; // the hero's own pose while a blended one is shown
};
