/*
 * Parses a seed from the whole text or not at all, and prints a hash at a fixed width.
 */
#include "replay/ReplayText.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>

std::optional<unsigned int> ReplayText::seed(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    unsigned int seed = 0;
    // from_chars takes no sign, no spaces and nothing out of range.
    const std::from_chars_result read = std::from_chars(first, last, seed);
    // Reading stops at the first character that is no digit: "12x" gives 12 with ptr short of
    // last, and is refused.
    if (text.empty() || read.ec != std::errc() || read.ptr != last) {
        return std::nullopt;
    }
    return seed;
}

std::string ReplayText::hash(std::uint64_t hash) {
    // Sixteen digits and the closing null.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}
