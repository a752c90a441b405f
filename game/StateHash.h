#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class GameState;
class World;

// A 64-bit FNV-1a hash over the bytes of the game's state, so that two runs can tell whether
// they reached the same game: the hero's position and heading, the clock, the lives, the mice
// left and which pickups are gone. Floating-point values count by their exact bits.
class StateHash {
  public:
    // The hash of the game `state` plays in `world` now.
    static std::uint64_t of(const GameState& state, const World& world);
    // Sixteen hexadecimal digits.
    static std::string hex(std::uint64_t hash);

    void addBytes(const void* bytes, std::size_t count);
    template <typename T> void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        addBytes(bytes, sizeof(T));
    }
    std::uint64_t value() const { return hash; }

  private:
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a's offset basis
};
