#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Text from outside the game (a file name, a seed, an entry of a file, an environment
// variable) as a line to the player shows it: control characters, quotes and backslashes
// escaped (\n, \t, \", \\, \xHH), and cut after `longest` characters with "...", so the line
// stays one short line whatever the text holds and nothing in it reaches the terminal as a
// command.
std::string shownText(const std::string& text, std::size_t longest);

} // namespace platform
