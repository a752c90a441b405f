#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Text from outside the game (a file name, a seed, an entry of a file, an environment
// variable) as a line to the player shows it: control characters, quotes and backslashes
// escaped (\n, \t, \", \\, \xHH), the second row of control characters in UTF-8 (U+0080 to
// U+009F) as \u00HH and every byte that is not part of well-formed UTF-8 as \xHH, and cut with
// "..." where it would show more than `longest` bytes (escapes counted as they are shown, a
// character never cut in two), so the line
// stays one short line whatever the text holds and nothing in it reaches the terminal as a
// command.
std::string shownText(const std::string& text, std::size_t longest);

// Characters shown of a file name, and of a word (a seed, an entry's name or value).
constexpr std::size_t kShownPathLength = 200;
constexpr std::size_t kShownWordLength = 40;

// A file name as a line shows it: shownText() cut at kShownPathLength.
std::string shownPath(const std::string& path);

} // namespace platform
