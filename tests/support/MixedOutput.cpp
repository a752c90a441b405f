/*
 * Captures what OpenAL Soft mixes and measures the tones in it. A configuration file written to a
 * temporary folder sends the output to a WAV file there. While the game's sound runs, the device
 * clock gives the position in the mix, so a test can note when a change happened. Afterwards the
 * file is read back as one summed channel, and the noted times select the windows to measure.
 */
#include "MixedOutput.h"

#include "TempDir.h"

#include <AL/alc.h>
#include <AL/alext.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sndfile.h>
#include <stdexcept>
#include <thread>

namespace {

constexpr int kMixRate = 44100;

const TempDir& mixFolder() {
    // Made on first use and kept until the process exits, so each caller gets the same folder and
    // the WAV file outlasts the engines.
    static TempDir folder;
    return folder;
}

} // namespace

void MixedOutput::routeToFile() {
    const TempDir& folder = mixFolder();
    // Short periods keep the recorded timeline within a few milliseconds of real time; no
    // limiter, so a loud moment does not quieten what follows.
    folder.write("alsoft.conf", "[general]\n"
                                "drivers = wave\n"
                                "channels = stereo\n"
                                "sample-type = float32\n"
                                "frequency = " +
                                    std::to_string(kMixRate) +
                                    "\n"
                                    "period_size = 256\n"
                                    "hrtf = false\n"
                                    "output-limiter = false\n"
                                    "[wave]\n"
                                    "file = " +
                                    filePath() + "\n");
    setenv("ALSOFT_CONF", (folder.path / "alsoft.conf").c_str(), 1);
}

std::string MixedOutput::filePath() {
    return (mixFolder().path / "mix.wav").string();
}

double MixedOutput::clock() {
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    // An extension function, so it's looked up at run time. Without a current context the device
    // is null, and the check below covers both cases.
    auto getInteger64 =
        reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
    if (device == nullptr || getInteger64 == nullptr) {
        throw std::runtime_error("no device clock");
    }
    ALCint64SOFT nanoseconds = 0;
    getInteger64(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    // The device counts in nanoseconds: 2500000000 becomes 2.5 seconds.
    return static_cast<double>(nanoseconds) * 1e-9;
}

void MixedOutput::waitUntil(double mixSeconds) {
    // Limits the wait by wall time, since a stalled device would never reach the target.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (clock() < mixSeconds) {
        if (std::chrono::steady_clock::now() > giveUp) {
            throw std::runtime_error("the mix stopped advancing");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

MixedOutput MixedOutput::read() {
    SF_INFO info{};
    SNDFILE* file = sf_open(filePath().c_str(), SFM_READ, &info);
    if (file == nullptr) {
        throw std::runtime_error("no mix was written: " + filePath());
    }
    std::vector<float> interleaved(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    MixedOutput mix;
    mix.sampleRate = info.samplerate;
    mix.samples.resize(static_cast<size_t>(info.frames));
    for (size_t frame = 0; frame < mix.samples.size(); ++frame) {
        for (int channel = 0; channel < info.channels; ++channel) {
            // The channels are added, not averaged: a tone of amplitude 0.25 in phase on both
            // sides reads as 0.5. In stereo, frame 3 comes from entries 6 and 7.
            mix.samples[frame] += interleaved[frame * info.channels + channel];
        }
    }
    return mix;
}

double MixedOutput::toneLevel(double frequency, double fromSeconds, double toSeconds) const {
    const long first = std::max(0L, std::lround(fromSeconds * sampleRate));
    const long last =
        std::min(static_cast<long>(samples.size()), std::lround(toSeconds * sampleRate));
    // The window, already cut to the mix, must hold at least a hundredth of a second: 441 samples
    // at 44100 Hz.
    if (last - first < sampleRate / 100) {
        throw std::runtime_error("window outside the mix: " + std::to_string(fromSeconds) + " .. " +
                                 std::to_string(toSeconds) + " of " + std::to_string(seconds()) +
                                 " s");
    }
    // Correlation with a sine and a cosine of the frequency: the tone's amplitude.
    double inPhase = 0.0;
    double quadrature = 0.0;
    const double step = 2.0 * M_PI * frequency / sampleRate;
    for (long i = first; i < last; ++i) {
        inPhase += samples[i] * std::cos(step * i);
        quadrature += samples[i] * std::sin(step * i);
    }
    // A matching tone of amplitude A adds up to about A * N / 2 over N samples, shared between the
    // two sums according to its phase. The hypotenuse removes the phase and 2 / N restores A: 0.5
    // over 44100 samples sums to about 11025, which gives 0.5 again.
    return 2.0 * std::hypot(inPhase, quadrature) / static_cast<double>(last - first);
}

double MixedOutput::seconds() const {
    // A default-constructed mix has rate 0, so the division is skipped.
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
}
