#pragma once

#include <string>

namespace assets {

class Signal;

// The cheerful background tune: 16 bars in C major at 120 beats per minute (32 seconds),
// bass, marimba arpeggios, a reed melody and a light drum kit, in stereo. Every note that
// rings past the end is wrapped round to the beginning, so the loop joins seamlessly.
class MusicLoop {
  public:
    static constexpr double kSeconds = 32.0;

    static Signal compose();
    // Writes Media/background.wav.
    static void generate(const std::string& dataFolder);
};

} // namespace assets
