/*
 * Computes every instrument sample by sample as sums of decaying sines, filtered noise or both.
 * Voices of fixed pitch take the sine straight from time, while those whose pitch moves add up a
 * phase, so that a change of frequency bends the wave without a jump. Filtered sounds draw on the
 * seeded generator behind noise, which makes them repeatable. Attack and release ramps then keep
 * the ends of the notes from clicking.
 */
#include "Synth.h"

#include "Biquad.h"
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

constexpr float kRate = static_cast<float>(Signal::kSampleRate);
// Highest partial any additive voice builds, kept below the Nyquist limit.
constexpr float kTopPartial = 16000.0f;

size_t length(double seconds) {
    return static_cast<size_t>(seconds * Signal::kSampleRate);
}

// A short linear rise at the start and a fall at the end, against clicks.
float edges(size_t i, size_t n, float attack, float release) {
    // Sample 0 gives 0, and the last sample is one frame from the end, so with a 0.02 s release it
    // is scaled to about 0.001. In a note too short for both ramps the smaller one wins.
    float t = i / kRate, left = (n - i) / kRate;
    return std::min({1.0f, t / attack, left / release});
}

// A 32-bit xorshift step. A state of zero would stay zero for good, so callers must start from
// another value.
uint32_t nextRandom(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

} // namespace

float Synth::noteFrequency(float note) {
    // Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

std::vector<float> Synth::noise(double seconds, uint32_t seed) {
    std::vector<float> out(length(seconds));
    // The multiplication spreads neighbouring seeds far apart, and the added 1 keeps seed 0 from
    // giving a zero state.
    uint32_t state = seed * 2654435761u + 1u;
    for (float& s : out) {
        // Dividing by 2 to the power 31 maps the 32-bit range to 0..2 before the shift down to
        // -1..1.
        s = static_cast<float>(nextRandom(state)) / 2147483648.0f - 1.0f;
    }
    return out;
}

std::vector<float> Synth::pluck(float frequency, double seconds) {
    std::vector<float> out(length(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        float t = i / kRate;
        float s = 0.0f;
        // Partial k starts at 1/k and decays at 3 + 4k per second, 7 for the first and 27 for the
        // sixth, so the string loses its brightness first.
        for (int k = 1; k <= 6; ++k) {
            s +=
                std::sin(Signal::kTwoPi * frequency * k * t) * std::exp(-t * (3.0f + 4.0f * k)) / k;
        }
        out[i] = 0.8f * s * edges(i, out.size(), 0.004f, 0.02f);
    }
    return out;
}

std::vector<float> Synth::marimba(float frequency, double seconds) {
    std::vector<float> out(length(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        float t = i / kRate;
        // The overtones at 4 and 9.9 times the pitch die away much faster than the fundamental,
        // which leaves a knock followed by a plain tone.
        float s = std::sin(Signal::kTwoPi * frequency * t) * std::exp(-t * 5.0f) +
                  0.35f * std::sin(Signal::kTwoPi * frequency * 4.0f * t) * std::exp(-t * 14.0f) +
                  0.1f * std::sin(Signal::kTwoPi * frequency * 9.9f * t) * std::exp(-t * 30.0f);
        out[i] = 0.7f * s * edges(i, out.size(), 0.002f, 0.03f);
    }
    return out;
}

std::vector<float> Synth::lead(float frequency, double seconds) {
    const double release = 0.08;
    // The release is added on top, so the buffer is 0.08 s longer than the caller asked for.
    std::vector<float> out(length(seconds + release));
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = i / kRate;
        float vibrato =
            1.0f + 0.004f * std::sin(Signal::kTwoPi * 5.5f * t) * std::min(1.0f, t / 0.2f);
        phase += Signal::kTwoPi * frequency * vibrato / kRate;
        float s = 0.0f;
        for (int k = 1; k <= 9 && frequency * k < kTopPartial; ++k) {
            // Even harmonics are cut to 35 percent of their 1/k weight, which gives the hollow,
            // reedy colour.
            float weight = (k % 2 == 1) ? 1.0f / k : 0.35f / k;
            s += weight * std::sin(phase * k);
        }
        // The held level settles from 1 towards 0.75, the level at which the release begins. The
        // max below stops rounding at the very end from turning it negative.
        float level = t < seconds ? 0.75f + 0.25f * std::exp(-t * 8.0f)
                                  : 0.75f * (1.0f - static_cast<float>((t - seconds) / release));
        out[i] = 0.55f * s * std::max(level, 0.0f) * std::min(1.0f, t / 0.012f);
    }
    return out;
}

std::vector<float> Synth::bell(float frequency, double seconds) {
    std::vector<float> out(length(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        float t = i / kRate;
        // The ratios 2.76 and 5.4 are not whole numbers, so the overtones clash slightly with the
        // fundamental, as in struck metal.
        float s = std::sin(Signal::kTwoPi * frequency * t) * std::exp(-t * 3.0f) +
                  0.5f * std::sin(Signal::kTwoPi * frequency * 2.76f * t) * std::exp(-t * 6.0f) +
                  0.25f * std::sin(Signal::kTwoPi * frequency * 5.4f * t) * std::exp(-t * 10.0f);
        out[i] = 0.6f * s * edges(i, out.size(), 0.002f, 0.05f);
    }
    return out;
}

std::vector<float> Synth::brass(const std::function<float(float)>& pitch, double seconds) {
    std::vector<float> out(length(seconds));
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = i / kRate;
        float f = pitch(t);
        phase += Signal::kTwoPi * f / kRate;
        // The horn brightens as it swells in.
        float swell = std::min(1.0f, t / 0.08f);
        float s = 0.0f;
        for (int k = 1; k <= 12 && f * k < kTopPartial; ++k) {
            // The base grows from 0.55 to 0.85 during the swell. For k = 12 the power goes from
            // under 0.001 to about 0.14, so upper partials arrive late.
            s += std::sin(phase * k) * std::pow(0.55f + 0.3f * swell, static_cast<float>(k)) / k;
        }
        out[i] = 0.7f * s * swell * edges(i, out.size(), 0.01f, 0.12f);
    }
    return out;
}

std::vector<float> Synth::kick() {
    std::vector<float> out(length(0.35));
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = i / kRate;
        // The pitch drops from 148 Hz towards 48 Hz within a few hundredths of a second, which
        // makes the thump.
        phase += Signal::kTwoPi * (48.0f + 100.0f * std::exp(-t * 35.0f)) / kRate;
        out[i] = std::sin(phase) * std::exp(-t * 9.0f) * edges(i, out.size(), 0.001f, 0.02f);
    }
    return out;
}

std::vector<float> Synth::snare(uint32_t seed) {
    std::vector<float> out = noise(0.22, seed);
    Biquad band(Biquad::Kind::BandPass, 2200.0f, 0.8f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = i / kRate;
        float body = std::sin(Signal::kTwoPi * 190.0f * t) * std::exp(-t * 30.0f);
        // Filtered noise forms the rattle and outlasts the 190 Hz body, which decays almost twice
        // as fast.
        out[i] = (1.6f * band.process(out[i]) * std::exp(-t * 16.0f) + 0.5f * body) *
                 edges(i, out.size(), 0.001f, 0.02f);
    }
    return out;
}

std::vector<float> Synth::hat(uint32_t seed) {
    std::vector<float> out = noise(0.06, seed);
    Biquad high(Biquad::Kind::HighPass, 7000.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = i / kRate;
        // Only the hiss above roughly 7 kHz is kept, and it dies within the 60 ms buffer.
        out[i] = high.process(out[i]) * std::exp(-t * 70.0f) * edges(i, out.size(), 0.001f, 0.01f);
    }
    return out;
}

std::vector<float> Synth::voice(const std::function<float(float)>& pitch,
                                const std::function<float(float)>& formant1,
                                const std::function<float(float)>& formant2,
                                const std::function<float(float)>& loudness, double seconds,
                                float roughness, uint32_t seed) {
    std::vector<float> out(length(seconds));
    std::vector<float> jitter = noise(seconds, seed);
    // Slowing the noise to below about 30 Hz makes the pitch waver; unfiltered, it would be heard
    // as hiss.
    Biquad smoothJitter(Biquad::Kind::LowPass, 30.0f, 0.7f);
    // A separate seed keeps the breath noise unrelated to the pitch jitter.
    std::vector<float> breath = noise(seconds, seed + 1);
    Biquad breathBand(Biquad::Kind::BandPass, 3000.0f, 1.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = i / kRate;
        float f = pitch(t) * (1.0f + roughness * 8.0f * smoothJitter.process(jitter[i]));
        phase += Signal::kTwoPi * f / kRate;
        float f1 = formant1(t), f2 = formant2(t);
        float s = 0.0f;
        // The limit of 59 partials matters only below about 271 Hz; above that the frequency limit
        // ends the loop first.
        for (int k = 1; f * k < kTopPartial && k < 60; ++k) {
            float h = f * k;
            // Each formant is a resonance peak that falls to half height at its width: for f1 =
            // 800 that is 0.15 * 800 + 60 = 180 Hz away. The 0.02 added below keeps partials far
            // from both peaks faintly present.
            float g1 = 1.0f / (1.0f + std::pow((h - f1) / (0.15f * f1 + 60.0f), 2.0f));
            float g2 = 0.7f / (1.0f + std::pow((h - f2) / (0.12f * f2 + 80.0f), 2.0f));
            s += (g1 + g2 + 0.02f) * std::sin(phase * k) / std::sqrt(static_cast<float>(k));
        }
        // The breath follows the second formant, so noise and harmonics seem to come from the same
        // mouth.
        breathBand.tune(f2);
        s += roughness * 3.0f * breathBand.process(breath[i]);
        out[i] = 0.5f * s * loudness(t) * edges(i, out.size(), 0.005f, 0.02f);
    }
    return out;
}

} // namespace assets
