#pragma once

#include <AL/alc.h>
#include <memory>

namespace irrklang {

// The audio device that every engine of the process mixes into (each engine has its own
// context on it). Opened by the first engine and closed when the last one lets go.
class SoundOutput {
  public:
    // Returns the open output, or opens the system's default device; null when the machine
    // has none. Opening prints nothing, not even the audio libraries' own complaints.
    static std::shared_ptr<SoundOutput> acquire();

    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    ALCdevice* const device; // owned

  private:
    explicit SoundOutput(ALCdevice* openDevice);
};

} // namespace irrklang
