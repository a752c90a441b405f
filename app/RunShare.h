#pragma once

#include <optional>
#include <ostream>

class ReplayOptions;

// --share FILE [--page URL]: the link that carries the run in FILE, printed on one line for
// a friend to open (the page plays it; `lidorra --replay LINK` too). Opens no window.
class RunShare {
  public:
    // Prints the link of the run `options` name and answers 0; nothing when they name none.
    // A run that cannot be read, or that this game would play differently, ends the program
    // with its line (status 1): no link is printed that would be refused.
    static std::optional<int> answer(const ReplayOptions& options, std::ostream& out);
};
