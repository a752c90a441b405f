#pragma once

#include <string>
#include <vector>

// The command line's replay options, taken out before the window's arguments are read:
//   --record FILE   write the game as it is played into FILE
//   --replay RUN    play RUN back: a replay file, or a run's link or its text
//   --fast          with --replay: run the ticks as fast as they go, a picture every 100 ms
//   --ghost RUN     play on RUN's layout with RUN as the ghost to race
//   --share FILE    print the link that carries the replay in FILE, and play nothing
//   --page URL      with --share: the page the link opens (RunLink::kDefaultPage without)
class ReplayOptions {
  public:
    // Reads the options anywhere on the command line; everything else stays in `rest`, in
    // order, program name first. A fault leaves `fault` holding its line: an option that is
    // none of ours (a word beginning with "--"), --record with --replay, an option given
    // twice or without its value, --fast without --replay, --ghost with --replay, --share
    // with anything that plays, --page without --share.
    static ReplayOptions parse(int argc, const char* const* argv);

    std::string record; // empty: nothing is recorded
    std::string replay; // empty: the player plays
    bool fast = false;
    std::string ghost; // empty: the ghost is the player's best run
    std::string share; // empty: the game is played
    std::string page;  // empty: RunLink::kDefaultPage
    std::vector<const char*> rest;
    std::string fault; // empty when the options are sound
};
