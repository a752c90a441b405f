#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace assets {

// The instruments and voices the game's sounds are made of. Each returns a mono buffer
// at 44.1 kHz, peak about 1 or below, starting at once and ending in silence.
class Synth {
  public:
    // Frequency in hertz of a MIDI note number (69 = A4 = 440 Hz).
    static float noteFrequency(float note);
    // Deterministic white noise in [-1, 1].
    static std::vector<float> noise(double seconds, uint32_t seed);

    // A plucked bass string.
    static std::vector<float> pluck(float frequency, double seconds);
    // A soft mallet on a wooden bar.
    static std::vector<float> marimba(float frequency, double seconds);
    // A bright reed-like lead with vibrato, held for `seconds` then released.
    static std::vector<float> lead(float frequency, double seconds);
    // A struck bell with a shimmering overtone.
    static std::vector<float> bell(float frequency, double seconds);
    // A brass note whose pitch follows `pitch(t)` (hertz at time t in seconds).
    static std::vector<float> brass(const std::function<float(float)>& pitch, double seconds);

    // Drum kit pieces.
    static std::vector<float> kick();
    static std::vector<float> snare(uint32_t seed);
    static std::vector<float> hat(uint32_t seed);

    // A voice of harmonics on `pitch(t)`, shaped by two formants `formant1(t)` and
    // `formant2(t)` (hertz), under the envelope `loudness(t)`; `roughness` adds jitter.
    static std::vector<float> voice(const std::function<float(float)>& pitch,
                                    const std::function<float(float)>& formant1,
                                    const std::function<float(float)>& formant2,
                                    const std::function<float(float)>& loudness, double seconds,
                                    float roughness, uint32_t seed);
};

} // namespace assets
