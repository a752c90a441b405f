#pragma once

#include <iosfwd>
#include <optional>
#include <string>

// The command line's own questions, answered before any window opens: "--help" (or "-h")
// prints how to start and play the game, "--version" prints the version. Everything else on
// the command line is the window's business (DisplaySettings).
class CommandLineHelp {
  public:
    // "lidorra 1.0.0"
    static std::string versionText();
    // The usage: arguments, keys in short, environment variables, where the best time is
    // kept.
    static std::string usageText();

    // When any argument asks for the help or the version, prints it to `out` and returns the
    // exit status; otherwise returns nothing and prints nothing. The first such argument
    // counts. The status is 0 when the answer was written and flushed whole; 1, with one line
    // on `errors`, when it could not be (a full disk, or `outputOpen` false: standard output
    // was closed), as the standard tools do.
    static std::optional<int> answer(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& errors, bool outputOpen = true);
};
