#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace irrklang {

// A whole sound file decoded into 16-bit samples, interleaved by channel.
class DecodedSound {
  public:
    // Decodes any file libsndfile reads (WAV, MP3, ...), mono or stereo. Returns nothing
    // when the file is missing, unreadable, empty or has more than two channels. The MP3
    // decoder's own complaints are kept off the console unless `fromAnotherThread`: muting
    // works for the whole process, and another thread's messages must never be lost.
    static std::optional<DecodedSound> decode(const std::string& path,
                                              bool fromAnotherThread = false);

    // Playing time of the whole sound, in seconds.
    double durationSeconds() const;

    std::vector<int16_t> samples;
    int channels = 0;
    int sampleRate = 0; // frames per second
    long frames = 0;
};

} // namespace irrklang
