#pragma once

#include "replay/InputRecord.h"
#include "replay/ReplayFile.h"

#include <optional>

// Gathers a game's ticks into runs of equal input, as a replay keeps them: a tick whose input
// equals the one before lengthens its run; any other ends it and begins the next. The recorder
// and the best run both write their runs through one.
class RunEncoder {
  public:
    // The input of the next tick; the run it ends, if it ends one.
    std::optional<ReplayFile::Run> add(const InputRecord& input);
    // Ends the run being gathered (before a hash, at the end of the game): the run, if it
    // holds a tick.
    std::optional<ReplayFile::Run> flush();

  private:
    ReplayFile::Run run;
};
