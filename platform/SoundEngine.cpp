/*
 * Plays sound files by name through OpenAL, or merely keeps time for them when there is no
 * context. A file is decoded once, ahead of time by preload() or at its first play, and kept as a
 * clip that later plays share. Each play that succeeds adds a voice, which has its own source when
 * there is a context. Nothing watches the voices in between: play2D(), stopAllSounds(),
 * setSoundVolume() and isCurrentlyPlaying() each begin by dropping those that have ended.
 */
#include "platform/SoundEngine.h"

#include "platform/DataPath.h"
#include "platform/Report.h"

#include <algorithm>

namespace irrklang {

namespace {

constexpr float kSilent = 0.0f;
constexpr float kFullVolume = 1.0f;
// Preloaded sounds decode on a thread of their own; a browser page has only one, so there the
// decode waits until the sound is first played.
#ifdef __EMSCRIPTEN__
constexpr std::launch kDecodeLaunch = std::launch::deferred;
#else
constexpr std::launch kDecodeLaunch = std::launch::async;
#endif

} // namespace

SoundEngine::SoundEngine(std::shared_ptr<SoundOutput> sharedOutput)
    : output(std::move(sharedOutput)) {
    if (output) {
        context = alcCreateContext(output->device, nullptr);
    }
    // Reached with no output or when the context could not be made. The engine still works: voices
    // then keep source 0 and end by the clock.
    if (context == nullptr) {
        output.reset();
        return;
    }
    makeCurrent();
    alListenerf(AL_GAIN, volume);
}

SoundEngine::~SoundEngine() {
    if (context == nullptr) {
        return;
    }
    makeCurrent();
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    for (const Voice& voice : voices) {
        releaseVoice(voice);
    }
    for (const auto& [file, clip] : clips) {
        if (clip) {
            alDeleteBuffers(1, &clip->buffer);
        }
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

void SoundEngine::makeCurrent() const {
    // Several engines share the process; OpenAL calls act on the current context.
    if (context != nullptr && alcGetCurrentContext() != context) {
        alcMakeContextCurrent(context);
    }
}

void SoundEngine::play2D(const char* soundFileName, bool playLooped, bool /*startPaused*/,
                         bool /*track*/, E_STREAM_MODE /*streamMode*/,
                         bool /*enableSoundEffects*/) {
    // Finished voices give their sources back before a new one is asked for.
    releaseEnded();
    if (soundFileName == nullptr) {
        return;
    }
    const std::string file = platform::nativePath(soundFileName);
    const Clip* clip = clipFor(file);
    if (clip == nullptr) {
        return;
    }
    Voice voice;
    voice.file = file;
    voice.start = std::chrono::steady_clock::now();
    voice.durationSeconds = clip->durationSeconds;
    voice.looped = playLooped;
    // A voice that gets no source is not recorded, so isCurrentlyPlaying() does not count it.
    if (context != nullptr && !startSource(*clip, playLooped, voice)) {
        return;
    }
    voices.push_back(voice);
}

void SoundEngine::preload(const char* soundFileName) {
    if (soundFileName == nullptr) {
        return;
    }
    const std::string file = platform::nativePath(soundFileName);
    // A file that failed before has an entry in clips too, so it is not decoded again.
    if (clips.count(file) != 0 || decoding.count(file) != 0) {
        return;
    }
    // The task only decodes; the upload waits for clipFor(), on the thread that plays. It holds
    // its own copy of the name, since it can outlast this call.
    decoding[file] = std::async(kDecodeLaunch, [file] { return DecodedSound::decode(file, true); });
}

void SoundEngine::stopAllSounds() {
    releaseEnded();
    makeCurrent();
    for (const Voice& voice : voices) {
        releaseVoice(voice);
    }
    voices.clear();
}

void SoundEngine::setSoundVolume(float newVolume) {
    releaseEnded();
    // Out-of-range values are pulled in: 1.5 becomes 1 and -0.2 becomes 0.
    volume = std::clamp(newVolume, kSilent, kFullVolume);
    if (context != nullptr) {
        // The gain belongs to the current context, which releaseEnded() has just made ours.
        alListenerf(AL_GAIN, volume);
    }
}

bool SoundEngine::isCurrentlyPlaying(const char* soundFileName) {
    releaseEnded();
    if (soundFileName == nullptr) {
        return false;
    }
    const std::string file = platform::nativePath(soundFileName);
    return std::any_of(voices.begin(), voices.end(),
                       [&file](const Voice& voice) { return voice.file == file; });
}

const SoundEngine::Clip* SoundEngine::clipFor(const std::string& file) {
    auto known = clips.find(file);
    if (known != clips.end()) {
        return known->second.get();
    }
    std::optional<DecodedSound> sound;
    const auto pending = decoding.find(file);
    if (pending != decoding.end()) {
        // Waits for a decode still running; a deferred one runs here, on the calling thread.
        sound = pending->second.get(); // at once, unless played right after the preload
        decoding.erase(pending);
    } else {
        sound = DecodedSound::decode(file);
    }
    std::unique_ptr<Clip> clip;
    if (sound) {
        clip = std::make_unique<Clip>();
        clip->durationSeconds = sound->durationSeconds();
        // Without a context the duration is all a clip needs, as hasEnded() works from it.
        if (context != nullptr) {
            clip->buffer = uploadBuffer(*sound);
            if (clip->buffer == 0) {
                clip.reset();
            }
        }
    } else {
        platform::reportOnce("Error: Could not read sound file " + file);
    }
    // A file that cannot be played is remembered too, so it is not read again each time.
    return (clips[file] = std::move(clip)).get();
}

ALuint SoundEngine::uploadBuffer(const DecodedSound& sound) const {
    makeCurrent();
    // Clears any older error, which would otherwise be taken for a failure of the calls below.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    const ALenum format = sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // The size is in bytes: 1000 samples of 16 bits make 2000.
    alBufferData(buffer, format, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

bool SoundEngine::startSource(const Clip& clip, bool looped, Voice& voice) {
    makeCurrent();
    alGetError();
    alGenSources(1, &voice.source);
    // Every source of the device may be in use: the sound is then left out.
    if (alGetError() != AL_NO_ERROR) {
        voice.source = 0;
        return false;
    }
    // Without position: the sound sits on the listener, heard alike on both sides.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(clip.buffer));
    alSourcei(voice.source, AL_LOOPING, looped ? AL_TRUE : AL_FALSE);
    alSourcePlay(voice.source);
    return true;
}

// A voice with a source is asked of OpenAL, and one without is timed: a 2.5 second clip started 3
// seconds ago has ended, unless it is looped.
bool SoundEngine::hasEnded(const Voice& voice) const {
    if (voice.source != 0) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - voice.start;
    return !voice.looped && elapsed.count() >= voice.durationSeconds;
}

void SoundEngine::releaseEnded() {
    makeCurrent();
    // Living voices move to the front and ended ones behind them, so the tail can be released and
    // erased in one go. The order of voices may change.
    auto ended = std::partition(voices.begin(), voices.end(),
                                [this](const Voice& voice) { return !hasEnded(voice); });
    for (auto voice = ended; voice != voices.end(); ++voice) {
        releaseVoice(*voice);
    }
    voices.erase(ended, voices.end());
}

// Needs the engine's context to be current, which callers see to. The voice stays in the list, so
// they must also remove it.
void SoundEngine::releaseVoice(const Voice& voice) {
    if (voice.source != 0) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
}

} // namespace irrklang
