#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as text that a web address carries as it is: base64 with the URL-safe alphabet
// ("-" and "_" for "+" and "/") and no "=" padding. Decoding is strict: every text has one
// reading, so a character changed anywhere changes the bytes.
class UrlBase64 {
  public:
    static std::string encode(std::string_view bytes);
    // The bytes `text` stands for; nothing when it holds a character of no base64 digit, has a
    // length no encoding gives (one digit past a group of four), or leaves bits set past its
    // last byte. `badAt`, when given, takes the place of the first such character.
    static std::optional<std::string> decode(std::string_view text, std::size_t* badAt = nullptr);
    // Whether `c` is one of the 64 digits.
    static bool isDigit(char c);
    // The length of the text of `bytes` bytes.
    static std::size_t encodedLength(std::size_t bytes);
};
