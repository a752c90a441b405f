#pragma once

#include <string>

namespace platform {

// Waits for Enter when a person is at the console (standard input is a terminal);
// returns at once otherwise, so scripts, tests and CI never hang. Runs no shell.
void pauseConsole();

// The one way a start-up error ends the program: prints the line to standard output,
// pauses the console when `pause` is set, and exits with status 1.
[[noreturn]] void fatalError(const std::string& line, bool pause = true);

// Prints `line` to standard output the first time it is reported and never again, so a
// damaged file that many objects share is named once. For problems the game goes on with.
void reportOnce(const std::string& line);

} // namespace platform
