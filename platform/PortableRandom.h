#pragma once

#include <cstdint>

namespace platform {

// The numbers the C library's rand() draws after srand(seed) on the desktop build (glibc's
// additive feedback generator), drawn by our own code so that a seed lays the same pool on
// every build of the game, whichever C library it links: musl, in the browser, draws others.
class PortableRandom {
  public:
    static constexpr int kMax = 2147483647; // the largest number next() returns, RAND_MAX

    explicit PortableRandom(unsigned int seed = 1);

    // Starts the sequence again from `seed`, as srand does.
    void reseed(unsigned int seed);
    // The next number, 0 .. kMax.
    int next();

  private:
    static constexpr int kLength = 31; // the generator's state, in words
    static constexpr int kLag = 3;     // the nearer of the two words each draw adds

    std::uint32_t state[kLength];
    int front = kLag; // the word the next draw writes
    int rear = 0;     // the word it adds to it
};

} // namespace platform
