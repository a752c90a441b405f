/*
 * Encodes a Signal's float samples through libsndfile in one pass, with the format chosen from the
 * path's ending.
 */
#include "SoundFile.h"

#include "Signal.h"

#include <sndfile.h>
#include <stdexcept>

namespace assets {

namespace {

// Variable bit rate quality for MP3, 0 (smallest) to 1 (best).
constexpr double kMp3Quality = 0.8;

// The match is case-sensitive, and a name that is nothing but ".mp3" counts as WAV.
bool isMp3(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
}

} // namespace

void SoundFile::write(const std::string& path, const Signal& signal) {
    SF_INFO info{};
    info.samplerate = Signal::kSampleRate;
    info.channels = signal.channels();
    info.format = isMp3(path) ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III)
                              : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    }
    if (isMp3(path)) {
        double quality = kMp3Quality;
        // The quality must be set before any samples are encoded.
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    }
    sf_count_t written = sf_writef_float(file, signal.samples().data(), signal.frames());
    // Closing before the check releases the handle even when the write fell short and the function
    // throws.
    sf_close(file);
    if (written != signal.frames()) {
        throw std::runtime_error("short write to " + path);
    }
}

} // namespace assets
