#include "platform/DecodedSound.h"

#include "platform/QuietStderr.h"
#include "platform/RegularFile.h"

#include <sndfile.h>
#include <unistd.h>

namespace irrklang {

namespace {

constexpr int kMaxChannels = 2;
constexpr sf_count_t kChunkFrames = 4096;
// The largest sound file read: ten minutes of 16-bit stereo at 48 kHz as WAV is 110 MB, and
// the game's longest sound, the music loop, is far shorter. A larger file (or a device named
// as a sound) is not read.
constexpr std::size_t kLargestSoundFile = 128u << 20; // bytes
// The most a sound decodes to, also from a small compressed file: ten minutes at 48 kHz.
constexpr sf_count_t kLongestSoundFrames = 10 * 60 * 48000;

// Reads every frame of an open file, without trusting the length its header claims.
void readAllFrames(SNDFILE* file, DecodedSound& sound) {
    std::vector<int16_t> chunk(static_cast<size_t>(kChunkFrames * sound.channels));
    sf_count_t read;
    while (sound.frames < kLongestSoundFrames &&
           (read = sf_readf_short(file, chunk.data(), kChunkFrames)) > 0) {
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
    // Opened by us: only a regular file of a sound's size, without blocking on a named pipe.
    const int descriptor = platform::openRegularFile(path, kLargestSoundFile);
    if (descriptor < 0) {
        return std::nullopt;
    }
    SF_INFO info{};
    // The descriptor stays ours to close, whether or not libsndfile takes the file.
    SNDFILE* file = sf_open_fd(descriptor, SFM_READ, &info, SF_FALSE);
    if (file == nullptr) {
        ::close(descriptor);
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
    ::close(descriptor);
    if (sound.frames == 0) {
        return std::nullopt;
    }
    return sound;
}

double DecodedSound::durationSeconds() const {
    return static_cast<double>(frames) / sampleRate;
}

} // namespace irrklang
