/*
 * Renders four mono effects from curves, sines and noise, and writes them to disk. meow and scream
 * hand time curves for pitch, two resonances and loudness to Synth::voice, while grooming and
 * purring shape noise sample by sample through a Biquad. Each buffer is mixed into a Signal that
 * is normalised last, so the gains inside a sound set its balance and not its final level.
 * generate renders all four, and the file names choose their encoding.
 */
#include "CatSounds.h"

#include "Biquad.h"
#include "Signal.h"
#include "SoundFile.h"
#include "Synth.h"

#include <cmath>
#include <filesystem>

namespace assets {

namespace {

constexpr float kCatSoundPeak = 0.8f;

// A curve through (time, value) points, straight between them.
float glide(float t, std::initializer_list<std::pair<float, float>> points) {
    // The list needs at least one point, with times in ascending order. Outside its range the
    // curve holds the first or last value. The loop's first pass meets the starting point again
    // and moves on without dividing. For meow's pitch at t = 0.125, s is 0.5 and the result is 540
    // + 240 * 0.5 = 660.
    auto previous = *points.begin();
    if (t <= previous.first) {
        return previous.second;
    }
    for (const auto& point : points) {
        if (t <= point.first) {
            float s = (t - previous.first) / (point.first - previous.first);
            return previous.second + (point.second - previous.second) * s;
        }
        previous = point;
    }
    return previous.second;
}

} // namespace

Signal CatSounds::meow() {
    // The curves below end at this same time, with loudness at zero. A shorter value would cut the
    // cry off before it fades; a longer one would only add silence.
    const double seconds = 0.9;
    Signal signal(1, seconds);
    signal.mix(
        0,
        Synth::voice(
            [](float t) {
                return glide(t, {{0.0f, 540}, {0.25f, 780}, {0.55f, 700}, {0.9f, 470}});
            },
            [](float t) {
                return glide(t, {{0.0f, 350}, {0.3f, 950}, {0.6f, 800}, {0.9f, 450}});
            },
            [](float t) {
                return glide(t, {{0.0f, 2300}, {0.3f, 1500}, {0.6f, 1200}, {0.9f, 900}});
            },
            [](float t) {
                return glide(t, {{0.0f, 0}, {0.06f, 0.8f}, {0.3f, 1.0f}, {0.65f, 0.8f}, {0.9f, 0}});
            },
            seconds, 0.004f, 301),
        1.0f, 1.0f, false);
    signal.normalise(kCatSoundPeak);
    return signal;
}

Signal CatSounds::scream() {
    const double seconds = 1.4;
    Signal signal(1, seconds);
    auto pitch = [](float t) {
        float contour = glide(t, {{0.0f, 850}, {0.15f, 1300}, {0.7f, 1150}, {1.4f, 620}});
        // Eleven wobbles a second, 6 percent either way: around 1300 Hz the pitch swings between
        // 1222 and 1378 Hz.
        return contour * (1.0f + 0.06f * std::sin(6.28318531f * 11.0f * t));
    };
    signal.mix(0,
               Synth::voice(
                   pitch,
                   [](float t) {
                       return glide(t, {{0.0f, 1000}, {1.4f, 800}});
                   },
                   [](float t) {
                       return glide(t, {{0.0f, 2600}, {0.5f, 2200}, {1.4f, 1500}});
                   },
                   [](float t) {
                       return glide(t, {{0.0f, 0}, {0.04f, 1.0f}, {0.9f, 0.9f}, {1.4f, 0}});
                   },
                   seconds, 0.02f, 302),
               1.0f, 1.0f, false);
    signal.normalise(kCatSoundPeak);
    return signal;
}

Signal CatSounds::grooming() {
    const double seconds = 0.75;
    const double lickSeconds = 0.09;
    Signal signal(1, seconds);
    for (int lick = 0; lick < 4; ++lick) {
        std::vector<float> wet = Synth::noise(lickSeconds, 310 + lick);
        // Built anew for each lick, so no filter state carries over from the one before.
        Biquad band(Biquad::Kind::BandPass, 1500.0f, 2.5f);
        for (size_t i = 0; i < wet.size(); ++i) {
            float t = static_cast<float>(i) / Signal::kSampleRate;
            float s = static_cast<float>(t / lickSeconds);
            // The band climbs from 1400 to 4000 Hz over the lick, while the envelope peaks about a
            // third of the way in.
            band.tune(1400.0f + 2600.0f * s);
            float envelope = std::sin(3.14159265f * s) * std::exp(-s * 2.0f);
            float click =
                t < 0.004f ? std::sin(6.28318531f * 900.0f * t) * (1.0f - t / 0.004f) : 0.0f;
            wet[i] = band.process(wet[i]) * envelope * 3.0f + 0.3f * click;
        }
        // Licks start at 0.03, 0.20, 0.37 and 0.54 s, and the last ends at 0.63 s, inside the 0.75
        // s buffer.
        signal.mix(static_cast<long>((0.03 + 0.17 * lick) * Signal::kSampleRate), wet,
                   1.0f - 0.1f * lick, 0.0f, false);
    }
    signal.normalise(kCatSoundPeak);
    return signal;
}

Signal CatSounds::purring() {
    const double seconds = 3.0;
    const float pulseRate = 26.0f;
    Signal signal(1, seconds);
    std::vector<float> rumble = Synth::noise(seconds, 320);
    Biquad low(Biquad::Kind::LowPass, 400.0f, 0.8f);
    for (size_t i = 0; i < rumble.size(); ++i) {
        float t = static_cast<float>(i) / Signal::kSampleRate;
        // Breathing in and out, 1.5 s a breath, louder on the out-breath.
        float breath = std::fmod(t, 1.5f) / 1.5f;
        // The in-breath takes 0.675 s and the out-breath 0.825 s. Each half-sine starts and ends
        // at zero, so the level does not jump where they meet.
        float breathLevel = breath < 0.45f ? 0.6f * std::sin(3.14159265f * breath / 0.45f)
                                           : std::sin(3.14159265f * (breath - 0.45f) / 0.55f);
        // Cubing narrows the pulses: where the sine crosses zero the level is 0.5 cubed, 0.125.
        float pulse = std::pow(0.5f + 0.5f * std::sin(6.28318531f * pulseRate * t), 3.0f);
        // The hum lies at 52, 104 and 156 Hz, whole multiples of the pulse rate, so it repeats
        // exactly from pulse to pulse.
        float tone = std::sin(6.28318531f * 2.0f * pulseRate * t) +
                     0.6f * std::sin(6.28318531f * 4.0f * pulseRate * t) +
                     0.3f * std::sin(6.28318531f * 6.0f * pulseRate * t);
        // The max guards against a half-sine that rounding leaves just below zero.
        rumble[i] =
            (1.5f * low.process(rumble[i]) + 0.25f * tone) * pulse * std::max(breathLevel, 0.0f);
    }
    signal.mix(0, rumble, 1.0f, 0.0f, false);
    signal.normalise(kCatSoundPeak);
    return signal;
}

void CatSounds::generate(const std::string& dataFolder) {
    std::string media = dataFolder + "/Media/";
    std::filesystem::create_directories(media);
    SoundFile::write(media + "cat-meow.wav", meow());
    SoundFile::write(media + "cat-scream.mp3", scream());
    SoundFile::write(media + "cat-grooming.wav", grooming());
    SoundFile::write(media + "cat-purring.wav", purring());
}

} // namespace assets
