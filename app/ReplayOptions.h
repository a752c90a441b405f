#pragma once

#include <string>
#include <vector>

// The command line's replay options, taken out before the window's arguments are read:
//   --record FILE   write the game as it is played into FILE
//   --replay FILE   play FILE back
//   --fast          with --replay: run the ticks as fast as they go, a picture every 100 ms
class ReplayOptions {
  public:
    // Reads the options anywhere on the command line; everything else stays in `rest`, in
    // order, program name first. A fault leaves `fault` holding its line: an option that is
    // none of ours (a word beginning with "--"), --record with --replay, an option given
    // twice or without its file name, --fast without --replay.
    static ReplayOptions parse(int argc, const char* const* argv);

    std::string record; // empty: nothing is recorded
    std::string replay; // empty: the player plays
    bool fast = false;
    std::vector<const char*> rest;
    std::string fault; // empty when the options are sound
};
