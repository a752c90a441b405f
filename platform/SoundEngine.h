#pragma once

#include "platform/DecodedSound.h"
#include "platform/ISoundEngine.h"
#include "platform/SoundOutput.h"

#include <AL/al.h>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace irrklang {

// The sound engine behind createIrrKlangDevice: one OpenAL context on the shared output,
// each file decoded once into a buffer, one source per playing sound, the volume as the
// listener's gain. Without an output it plays silently but keeps time: a sound counts as
// playing for as long as it would be heard.
class SoundEngine : public ISoundEngine {
  public:
    // `output` may be null (no audio device): the engine is then silent.
    explicit SoundEngine(std::shared_ptr<SoundOutput> output);

    void play2D(const char* soundFileName, bool playLooped, bool startPaused, bool track,
                E_STREAM_MODE streamMode, bool enableSoundEffects) override;
    void preload(const char* soundFileName) override;
    void stopAllSounds() override;
    void setSoundVolume(float volume) override;
    bool isCurrentlyPlaying(const char* soundFileName) override;
    float getSoundVolume() const override { return volume; }

    // True when sound reaches an audio device, false when the engine plays silently.
    bool isAudible() const { return context != nullptr; }
    // Sounds still held by the engine: finished ones are let go at every call.
    size_t soundsHeld() const { return voices.size(); }

  private:
    // One decoded file: its OpenAL buffer (0 when silent) and its length.
    struct Clip {
        ALuint buffer = 0;
        double durationSeconds = 0.0;
    };
    // One sound started by play2D.
    struct Voice {
        std::string file;  // native path, as the clip is keyed
        ALuint source = 0; // 0 when silent
        std::chrono::steady_clock::time_point start;
        double durationSeconds = 0.0;
        bool looped = false;
    };

    ~SoundEngine() override;

    void makeCurrent() const;
    // The clip for a file, decoded on first use; null when the file cannot be played.
    const Clip* clipFor(const std::string& file);
    ALuint uploadBuffer(const DecodedSound& sound) const;
    bool startSource(const Clip& clip, bool looped, Voice& voice);
    bool hasEnded(const Voice& voice) const;
    // Lets go of every sound that has finished, freeing its source.
    void releaseEnded();
    void releaseVoice(const Voice& voice);

    std::shared_ptr<SoundOutput> output; // shared with the other engines; null: silent
    ALCcontext* context = nullptr;       // owned; null: silent
    float volume = 1.0f;
    std::map<std::string, std::unique_ptr<Clip>> clips; // a null clip: file not playable
    // Files being decoded in the background, by native path; taken over at their first play.
    std::map<std::string, std::future<std::optional<DecodedSound>>> decoding;
    std::vector<Voice> voices;
};

} // namespace irrklang
