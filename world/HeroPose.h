#pragma once

#include <glm/glm.hpp>

struct Hero;

// Where the cat stands and how it is turned: its body's placement and turn and its tail's
// placement. Drawing blends the poses of the last two ticks, so a display faster than the
// tick rate shows the cat moving smoothly rather than the same picture twice.
class HeroPose {
  public:
    // The pose `hero` has now.
    static HeroPose of(const Hero& hero);
    // Puts `hero` into this pose.
    void applyTo(Hero& hero) const;
    // The pose `t` of the way from `from` (0) to `to` (1): positions and sizes in a straight
    // line, turns along the shorter arc.
    static HeroPose between(const HeroPose& from, const HeroPose& to, float t);

    bool operator==(const HeroPose& other) const;

    glm::mat4 body{1.0f};         // the body's model matrix
    glm::mat4 bodyRotation{1.0f}; // the body's turns alone
    glm::mat4 tail{1.0f};         // the tail's model matrix
};
