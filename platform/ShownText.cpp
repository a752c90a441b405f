#include "platform/ShownText.h"

#include <cstdio>

namespace platform {

std::string shownText(const std::string& text, std::size_t longest) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == longest) {
            return shown + "...";
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '"' || c == '\\') {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

} // namespace platform
