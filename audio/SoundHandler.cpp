/*
 * Runs two irrKlang engines, one for music and one for effects, so that each keeps its own volume.
 * Construction stores the file names and base volumes first, because creating the engines reads
 * them. Muting and the player's levels both go through setVolume, which skips a missing engine, so
 * those calls work with either engine null. The stored volumes are left alone by muting and are
 * what unmuting restores.
 */
#include "audio/SoundHandler.h"

#include "platform/Report.h"

namespace {

// What every engine is created with: the default output, the game's engine options and
// the sound layer's version.
constexpr irrklang::E_SOUND_OUTPUT_DRIVER kDefaultOutput = irrklang::E_SOUND_OUTPUT_DRIVER(0);
constexpr int kEngineOptions = 61;
constexpr const char* kEngineVersion = "1.5.0";

constexpr float kMusicVolume = 0.2f;
constexpr float kEffectsVolume = 0.6f;
constexpr float kSilent = 0.0f;

irrklang::ISoundEngine* createEngine() {
    return irrklang::createIrrKlangDevice(kDefaultOutput, kEngineOptions, nullptr, kEngineVersion);
}

} // namespace

SoundHandler::SoundHandler()
    : backgroundSound("Media\\background.wav"), screamSound("Media\\cat-scream.mp3"),
      meowSound("Media\\cat-meow.wav"), groomingSound("Media\\cat-grooming.wav"),
      splashSound("Media\\splash.mp3"), gameOverSound("Media\\gameOver.mp3"),
      purringSound("Media\\cat-purring.wav"), bonusSound("Media\\bonus.mp3"),
      musicVolume(kMusicVolume), effectsVolume(kEffectsVolume) {
    createEngines();
}

SoundHandler::~SoundHandler() {
    // drop() gives up the reference that createIrrKlangDevice returned; a null engine has none to
    // give up.
    if (musicEngine != nullptr) {
        musicEngine->drop();
    }
    if (effectsEngine != nullptr) {
        effectsEngine->drop();
    }
    musicEngine = nullptr;
    effectsEngine = nullptr;
}

void SoundHandler::createEngines() {
    musicEngine = createEngine();
    effectsEngine = createEngine();
    muted = false;
    if (musicEngine == nullptr || effectsEngine == nullptr) {
        platform::report("Error: Soundhandler");
    }
    setVolume(musicEngine, musicVolume);
    setVolume(effectsEngine, effectsVolume);
    // The music is the longest file by far: decoded meanwhile, the first S starts it at once.
    if (musicEngine != nullptr) {
        musicEngine->preload(backgroundSound.c_str());
    }
}

void SoundHandler::toggleMute() {
    if (!muted) {
        setVolume(musicEngine, kSilent);
        setVolume(effectsEngine, kSilent);
        muted = true;
    } else {
        setVolume(musicEngine, musicVolume);
        setVolume(effectsEngine, effectsVolume);
        muted = false;
    }
}

void SoundHandler::playTurnSound() {
    if (effectsEngine == nullptr) {
        return;
    }
    // Both questions are asked every time, before deciding.
    const bool screaming = effectsEngine->isCurrentlyPlaying(screamSound.c_str());
    const bool meowing = effectsEngine->isCurrentlyPlaying(meowSound.c_str());
    if (!screaming && !meowing) {
        // Not looped, not started paused and not tracked: irrKlang then returns no sound object,
        // so there is nothing to drop.
        effectsEngine->play2D(groomingSound.c_str(), false, false, false, irrklang::ESM_AUTO_DETECT,
                              false);
    }
}

void SoundHandler::setLevels(float musicShare, float effectsShare) {
    // The shares scale the fixed base levels, not the current ones, so repeated calls don't
    // compound: a music share of 0.5 gives 0.2 * 0.5 = 0.1 each time.
    musicVolume = kMusicVolume * musicShare;
    effectsVolume = kEffectsVolume * effectsShare;
    // While muted only the fields change; toggleMute() applies them when the sound comes back.
    if (!muted) {
        setVolume(musicEngine, musicVolume);
        setVolume(effectsEngine, effectsVolume);
    }
}

void SoundHandler::setVolume(irrklang::ISoundEngine* engine, float volume) {
    if (engine != nullptr) {
        engine->setSoundVolume(volume);
    }
}
