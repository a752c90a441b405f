#include "platform/DecodedSound.h"

#include "platform/QuietStderr.h"

#include <sndfile.h>

namespace irrklang {

namespace {

constexpr int kMaxChannels = 2;
constexpr sf_count_t kChunkFrames = 4096;

// Reads every frame of an open file, without trusting the length its header claims.
void readAllFrames(SNDFILE* file, DecodedSound& sound) {
    std::vector<int16_t> chunk(static_cast<size_t>(kChunkFrames * sound.channels));
    sf_count_t read;
    while ((read = sf_readf_short(file, chunk.data(), kChunkFrames)) > 0) {
        sound.samples.insert(sound.samples.end(), chunk.begin(),
                             chunk.begin() + read * sound.channels);
        sound.frames += static_cast<long>(read);
    }
}

} // namespace

std::optional<DecodedSound> DecodedSound::decode(const std::string& path, bool fromAnotherThread) {
    // The MP3 decoder behind libsndfile reports broken files on standard error by itself.
    std::optional<platform::QuietStderr> quiet;
    if (!fromAnotherThread) {
        quiet.emplace();
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        return std::nullopt;
    }
    DecodedSound sound;
    sound.channels = info.channels;
    sound.sampleRate = info.samplerate;
    if (sound.channels >= 1 && sound.channels <= kMaxChannels && sound.sampleRate > 0) {
        // Floating-point files are scaled to the full 16-bit range instead of clipped.
        sf_command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
        readAllFrames(file, sound);
    }
    sf_close(file);
    if (sound.frames == 0) {
        return std::nullopt;
    }
    return sound;
}

double DecodedSound::durationSeconds() const {
    return static_cast<double>(frames) / sampleRate;
}

} // namespace irrklang
