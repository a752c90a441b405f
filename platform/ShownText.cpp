#include "platform/ShownText.h"

#include <cstdio>

namespace platform {

namespace {

// The length of the well-formed UTF-8 sequence at `at` (2 to 4 bytes), and its code point; 0
// where the bytes there are no such sequence (a stray continuation byte, a sequence cut short,
// an overlong form, a surrogate, a code point past U+10FFFF).
std::size_t utf8Sequence(const std::string& text, std::size_t at, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char lowest = 0x80; // bounds of the second byte, which rule out the bad forms
    unsigned char highest = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        codePoint = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0fu;
        lowest = lead == 0xe0 ? 0xa0 : 0x80;  // overlong
        highest = lead == 0xed ? 0x9f : 0xbf; // surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07u;
        lowest = lead == 0xf0 ? 0x90 : 0x80;  // overlong
        highest = lead == 0xf4 ? 0x8f : 0xbf; // past U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(at + 1) < lowest || byte(at + 1) > highest) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3fu);
    }
    return length;
}

std::string escaped(const char* format, unsigned int value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string shownText(const std::string& text, std::size_t longest) {
    std::string shown;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        std::string piece(1, text[at]);
        std::size_t length = 1;
        if (c == '\n') {
            piece = "\\n";
        } else if (c == '\t') {
            piece = "\\t";
        } else if (c == '"' || c == '\\') {
            piece = std::string("\\") + text[at];
        } else if (c < 0x20 || c == 0x7f) {
            piece = escaped("\\x%02x", c);
        } else if (c >= 0x80) {
            char32_t codePoint = 0;
            length = utf8Sequence(text, at, codePoint);
            if (length == 0) {
                // Not UTF-8: the byte as it is, in words a terminal never reads as a command.
                piece = escaped("\\x%02x", c);
                length = 1;
            } else if (codePoint <= 0x9f) {
                // The second row of control characters (CSI, OSC, ST among them).
                piece = escaped("\\u%04x", static_cast<unsigned int>(codePoint));
            } else {
                piece = text.substr(at, length);
            }
        }
        // An escape, or a character, is never cut in two.
        if (shown.size() + piece.size() > longest) {
            return shown + "...";
        }
        shown += piece;
        at += length;
    }
    return shown;
}

std::string shownPath(const std::string& path) {
    return shownText(path, kShownPathLength);
}

} // namespace platform
