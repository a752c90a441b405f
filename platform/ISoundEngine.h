#pragma once

#include "platform/IReferenceCounted.h"

namespace irrklang {

// How a file is fed to the output. This engine always decodes a file once and keeps it,
// whatever is asked.
enum E_STREAM_MODE { ESM_AUTO_DETECT = 0 };

// A sound engine: plays sound files without position, each once or endlessly looped, many
// at the same time, under one overall volume. Created by createIrrKlangDevice (irrKlang.h)
// and released with drop().
class ISoundEngine : public IReferenceCounted {
  public:
    // Starts the file playing at once, looped or once. The game always passes the four
    // further arguments as false / ESM_AUTO_DETECT / false: sounds start unpaused and are
    // not handed out, so they are accepted for the call's shape only. A missing or
    // undecodable file plays nothing.
    virtual void play2D(const char* soundFileName, bool playLooped = false,
                        bool startPaused = false, bool track = false,
                        E_STREAM_MODE streamMode = ESM_AUTO_DETECT,
                        bool enableSoundEffects = false) = 0;
    // Starts decoding the file in the background, so that its first play2D does not wait for
    // the decoder. A file that cannot be played is named when it is first played, as without
    // this.
    virtual void preload(const char* soundFileName) = 0;
    // Stops every sound playing on this engine.
    virtual void stopAllSounds() = 0;
    // Sets the overall volume, 0 (silent) to 1 (full); applies at once to what is playing.
    virtual void setSoundVolume(float volume) = 0;
    // True while a sound started from this file name still plays on this engine.
    virtual bool isCurrentlyPlaying(const char* soundFileName) = 0;
    // The overall volume last set (1 for a new engine).
    virtual float getSoundVolume() const = 0;

  protected:
    ~ISoundEngine() override;
};

} // namespace irrklang
