#pragma once

#include <string>

namespace assets {

class Signal;

// Writes signals with libsndfile: 16-bit PCM WAV, or MPEG layer III for ".mp3" names.
class SoundFile {
  public:
    // Throws std::runtime_error when the file cannot be written.
    static void write(const std::string& path, const Signal& signal);
};

} // namespace assets
