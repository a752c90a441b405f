/*
 * Saves the hero's own pose on every show(), blended or not, so restore() may follow either way.
 */
#include "world/PoseBlend.h"

void PoseBlend::keep(const Hero& hero) {
    kept = HeroPose::of(hero);
    hasKept = true;
}

void PoseBlend::show(Hero& hero, float blend) {
    present = HeroPose::of(hero);
    if (hasKept && blend < 1.0f) {
        HeroPose::between(kept, present, blend).applyTo(hero);
    }
}

void PoseBlend::restore(Hero& hero) const {
    present.applyTo(hero);
}
