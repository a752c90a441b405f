/*
 * Writes a mono sine tone as MP3 or 16-bit WAV through libsndfile, creating the parent folders
 * first and throwing if the file cannot be opened.
 */
#include "ToneFile.h"

#include <cmath>
#include <filesystem>
#include <sndfile.h>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kToneRate = 44100;
constexpr double kToneAmplitude = 0.4;

} // namespace

void writeToneFile(const std::string& path, double frequency, double seconds, bool mp3) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SF_INFO info{};
    info.samplerate = kToneRate;
    info.channels = 1;
    info.format =
        mp3 ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        // There is no handle after a failed open, so the null argument asks for the library's last
        // open error.
        throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    }
    // Half a second gives 22050 samples; with one channel, samples and frames are the same number.
    std::vector<float> tone(static_cast<size_t>(std::lround(seconds * kToneRate)));
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] =
            static_cast<float>(kToneAmplitude * std::sin(2.0 * M_PI * frequency * i / kToneRate));
    }
    sf_writef_float(file, tone.data(), static_cast<sf_count_t>(tone.size()));
    sf_close(file);
}
