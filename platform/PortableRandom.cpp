#include "platform/PortableRandom.h"

namespace platform {

PortableRandom::PortableRandom(unsigned int seed) {
    reseed(seed);
}

void PortableRandom::reseed(unsigned int seed) {
    // The first word is the seed (0 counts as 1); the others follow by the minimal standard
    // generator (× 16807 modulo 2^31 − 1, by Schrage's method on signed words, as the C
    // library computes it, so that seeds of 2^31 and above start the same way there).
    std::int32_t word = static_cast<std::int32_t>(seed == 0 ? 1u : seed);
    state[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < kLength; ++i) {
        const std::int32_t high = word / 127773;
        const std::int32_t low = word % 127773;
        word = 16807 * low - 2836 * high;
        if (word < 0) {
            word += 2147483647;
        }
        state[i] = static_cast<std::uint32_t>(word);
    }
    front = kLag;
    rear = 0;
    // The first ten rounds of the state are thrown away.
    for (int i = 0; i < kLength * 10; ++i) {
        next();
    }
}

int PortableRandom::next() {
    state[front] += state[rear];
    const std::uint32_t drawn = state[front] >> 1;
    front = (front + 1) % kLength;
    rear = (rear + 1) % kLength;
    return static_cast<int>(drawn);
}

} // namespace platform
