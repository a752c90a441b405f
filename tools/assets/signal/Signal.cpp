/*
 * Collects mono parts into one interleaved buffer and can then scale the result to a chosen peak.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace assets {

Signal::Signal(int channels, double seconds)
    : channels_(channels),
      samples_(static_cast<size_t>(std::lround(seconds * kSampleRate)) * channels, 0.0f) {}

void Signal::mix(long frame, const std::vector<float>& mono, float left, float right, bool wrap) {
    long total = frames();
    for (size_t i = 0; i < mono.size(); ++i) {
        long at = frame + static_cast<long>(i);
        if (at >= total) {
            if (!wrap) {
                break;
            }
            // The remainder also handles parts longer than the signal: of 100 frames, frame 250
            // lands on 50. The starting frame must not be negative.
            at %= total;
        }
        samples_[at * channels_] += mono[i] * left;
        if (channels_ == 2) {
            samples_[at * channels_ + 1] += mono[i] * right;
        }
    }
}

float Signal::peak() const {
    float p = 0.0f;
    for (float s : samples_) {
        p = std::max(p, std::abs(s));
    }
    return p;
}

void Signal::normalise(float target) {
    float p = peak();
    // A silent signal stays as it is, since its peak cannot be a divisor.
    if (p <= 0.0f) {
        return;
    }
    for (float& s : samples_) {
        s *= target / p;
    }
}

} // namespace assets
