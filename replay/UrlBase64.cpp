#include "replay/UrlBase64.h"

namespace {

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kBitsPerDigit = 6;
constexpr unsigned kDigitMask = 0x3f;
constexpr unsigned kByteMask = 0xff;

// The value of a digit, or -1.
int digitValue(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '-') {
        return 62;
    }
    if (c == '_') {
        return 63;
    }
    return -1;
}

} // namespace

bool UrlBase64::isDigit(char c) {
    return digitValue(c) >= 0;
}

std::size_t UrlBase64::encodedLength(std::size_t bytes) {
    return bytes / 3 * 4 + (bytes % 3 == 0 ? 0 : bytes % 3 + 1);
}

std::string UrlBase64::encode(std::string_view bytes) {
    std::string text;
    text.reserve(encodedLength(bytes.size()));
    unsigned bits = 0; // the bits not yet written, in the low `held` bits
    int held = 0;
    for (const char byte : bytes) {
        bits = (bits << 8) | (static_cast<unsigned char>(byte) & kByteMask);
        held += 8;
        while (held >= kBitsPerDigit) {
            held -= kBitsPerDigit;
            text += kDigits[(bits >> held) & kDigitMask];
        }
        bits &= (1u << held) - 1;
    }
    if (held > 0) {
        text += kDigits[(bits << (kBitsPerDigit - held)) & kDigitMask];
    }
    return text;
}

std::optional<std::string> UrlBase64::decode(std::string_view text, std::size_t* badAt) {
    const auto bad = [badAt](std::size_t at) -> std::optional<std::string> {
        if (badAt != nullptr) {
            *badAt = at;
        }
        return std::nullopt;
    };
    // Two, three or four digits end a text: a single digit holds less than a byte.
    if (text.size() % 4 == 1) {
        return bad(text.size() - 1);
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    unsigned bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int value = digitValue(text[i]);
        if (value < 0) {
            return bad(i);
        }
        bits = (bits << kBitsPerDigit) | static_cast<unsigned>(value);
        held += kBitsPerDigit;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & kByteMask);
            bits &= (1u << held) - 1;
        }
    }
    // The bits past the last byte are zero in the one text that encodes these bytes.
    if (bits != 0) {
        return bad(text.size() - 1);
    }
    return bytes;
}
