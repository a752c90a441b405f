/*
 * Builds three one-shot mono sounds and saves them as MP3. splash filters noise and scatters short
 * chirps over it, while gameOver and bonus place Synth notes on a fixed timetable. Each sound adds
 * its layers into one Signal at frame offsets and normalises it only after the last layer, because
 * overlapping layers change the peak. generate creates the folder before the first file is
 * written.
 */
#include "GameSounds.h"

#include "Biquad.h"
#include "Noise.h"
#include "Signal.h"
#include "SoundFile.h"
#include "Synth.h"

#include <cmath>
#include <filesystem>

namespace assets {

namespace {

constexpr float kGameSoundPeak = 0.8f;
// The horn holds its notes at full strength, so it peaks lower to sound as loud as the rest.
constexpr float kHornPeak = 0.55f;

// A single rising bubble: a short sine chirp.
std::vector<float> bubble(float frequency) {
    std::vector<float> out(static_cast<size_t>(0.05 * Signal::kSampleRate));
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / Signal::kSampleRate;
        // The frequency changes with time, so phase is summed step by step. Over the 50 ms it
        // rises by 30 percent, for example from 500 to 650 Hz.
        phase += Signal::kTwoPi * frequency * (1.0f + 6.0f * t) / Signal::kSampleRate;
        out[i] = std::sin(phase) * std::exp(-t * 60.0f) * std::min(1.0f, t / 0.002f);
    }
    return out;
}

} // namespace

Signal GameSounds::splash() {
    const double seconds = 1.4;
    Signal signal(1, seconds);
    std::vector<float> rush = Synth::noise(seconds, 401);
    Biquad low(Biquad::Kind::LowPass, 6000.0f, 0.9f);
    for (size_t i = 0; i < rush.size(); ++i) {
        float t = static_cast<float>(i) / Signal::kSampleRate;
        // The cutoff falls from 6700 Hz towards 700 Hz, so the splash starts bright and turns
        // dull.
        low.tune(700.0f + 6000.0f * std::exp(-t * 5.0f));
        float envelope = std::min(1.0f, t / 0.008f) * std::exp(-t * 3.5f);
        // Fades the last 0.1 s to nothing, since the exponential alone never reaches zero.
        float end = std::min(1.0f, static_cast<float>(seconds - t) / 0.1f);
        rush[i] = low.process(rush[i]) * envelope * end;
    }
    signal.mix(0, rush, 1.0f, 0.0f, false);
    // Droplets falling back and bubbles rising after the plunge.
    for (int i = 0; i < 24; ++i) {
        // The differing second argument draws timing and pitch separately. A hash of 0.5 for both
        // gives a bubble at 0.58 s, at 950 Hz and level 0.105.
        float when = 0.08f + 1.0f * Noise::hash(i, 0, 0, 402);
        float pitch = 500.0f + 900.0f * Noise::hash(i, 1, 0, 402);
        float level = 0.25f * (1.0f - when);
        signal.mix(static_cast<long>(when * Signal::kSampleRate), bubble(pitch), level, 0.0f,
                   false);
    }
    signal.normalise(kGameSoundPeak);
    return signal;
}

Signal GameSounds::gameOver() {
    // Wah, wah, wah, waaah: four falling horn notes, the last one sagging and wobbling.
    const double seconds = 2.8;
    const float notes[4] = {67.0f, 66.0f, 65.0f, 64.0f};
    Signal signal(1, seconds);
    for (int i = 0; i < 3; ++i) {
        float f = Synth::noteFrequency(notes[i]);
        // Notes of 0.42 s start every 0.45 s, which leaves a 0.03 s gap between them.
        signal.mix(static_cast<long>(0.45 * i * Signal::kSampleRate),
                   Synth::brass([f](float t) { return f * (1.0f - 0.01f * t); }, 0.42), 1.0f, 0.0f,
                   false);
    }
    float last = Synth::noteFrequency(notes[3]);
    signal.mix(static_cast<long>(1.35 * Signal::kSampleRate),
               Synth::brass(
                   [last](float t) {
                       // The last note sags by 6 percent over 1.2 s, from about 330 to 310 Hz, and
                       // its wobble grows in over 0.3 s. It ends at 2.75 s, just inside the
                       // buffer.
                       float sag = 1.0f - 0.06f * std::min(1.0f, t / 1.2f);
                       return last * sag *
                              (1.0f + 0.025f * std::sin(Signal::kTwoPi * 5.0f * t) *
                                          std::min(1.0f, t / 0.3f));
                   },
                   1.4),
               1.0f, 0.0f, false);
    signal.normalise(kHornPeak);
    return signal;
}

Signal GameSounds::bonus() {
    const double seconds = 1.0;
    const float notes[4] = {84.0f, 88.0f, 91.0f, 96.0f}; // C6 E6 G6 C7
    Signal signal(1, seconds);
    for (int i = 0; i < 4; ++i) {
        double start = 0.07 * i;
        // Each bell lasts for the time left, so all four end together at 1 s.
        signal.mix(static_cast<long>(start * Signal::kSampleRate),
                   Synth::bell(Synth::noteFrequency(notes[i]), seconds - start), 1.0f, 0.0f, false);
    }
    signal.normalise(kGameSoundPeak);
    return signal;
}

void GameSounds::generate(const std::string& dataFolder) {
    std::string media = dataFolder + "/Media/";
    std::filesystem::create_directories(media);
    SoundFile::write(media + "splash.mp3", splash());
    SoundFile::write(media + "gameOver.mp3", gameOver());
    SoundFile::write(media + "bonus.mp3", bonus());
}

} // namespace assets
