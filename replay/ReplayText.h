#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The numbers a replay's text holds, written and read the one way every file of ours and the
// environment use: a layout seed as a plain unsigned decimal, a state hash as sixteen
// hexadecimal digits.
class ReplayText {
  public:
    // `text` as a layout seed: decimal digits only, no sign, no spaces, within unsigned int.
    static std::optional<unsigned int> seed(const std::string& text);
    // Sixteen lower-case hexadecimal digits.
    static std::string hash(std::uint64_t hash);
};
