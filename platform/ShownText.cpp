#include "platform/ShownText.h"

#include <cstdio>

namespace platform {

std::string shownText(const std::string& text, std::size_t longest) {
    std::string shown;
    for (const char character : text) {
        const auto c = static_cast<unsigned char>(character);
        std::string piece(1, character);
        if (c == '\n') {
            piece = "\\n";
        } else if (c == '\t') {
            piece = "\\t";
        } else if (c == '"' || c == '\\') {
            piece = std::string("\\") + character;
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            piece = escaped;
        }
        // An escape is never cut in two.
        if (shown.size() + piece.size() > longest) {
            return shown + "...";
        }
        shown += piece;
    }
    return shown;
}

std::string shownPath(const std::string& path) {
    return shownText(path, kShownPathLength);
}

} // namespace platform
