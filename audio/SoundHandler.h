#pragma once

#include "platform/irrKlang.h"

#include <string>

// The game's sound: one engine for the looping background music, one for the event sounds,
// the eight sound file names, the two volumes and the mute state.
class SoundHandler {
  public:
    // Sets the file names and volumes, then creates the engines.
    SoundHandler();
    // Releases both engines.
    ~SoundHandler();

    SoundHandler(const SoundHandler&) = delete;
    SoundHandler& operator=(const SoundHandler&) = delete;

    // Creates both engines at their volumes; prints "Error: Soundhandler" when one cannot be
    // made, and the game goes on without it.
    void createEngines();
    // Silences both engines, or gives them back their volumes; sounds keep playing.
    void toggleMute();
    // Plays the grooming sound once, unless a scream or a meow is still playing.
    void playTurnSound();
    // The player's volumes, as shares of the game's own music and effects levels (0 silent,
    // 1 as the game sets them); they reach the engines at once unless muted.
    void setLevels(float musicShare, float effectsShare);

    bool muted = false;                              // both engines at volume 0
    irrklang::ISoundEngine* musicEngine = nullptr;   // owned; background loop
    irrklang::ISoundEngine* effectsEngine = nullptr; // owned; every event sound
    std::string backgroundSound;                     // music loop
    std::string screamSound;                         // a mouse is caught
    std::string meowSound;                           // a green mouse is touched
    std::string groomingSound;                       // turning with the arrow keys
    std::string splashSound;                         // the hero falls into the water
    std::string gameOverSound;                       // game lost
    std::string purringSound;                        // game won
    std::string bonusSound;                          // a heart or a clock is collected
    float musicVolume = 0.2f;                        // music engine volume when not muted
    float effectsVolume = 0.6f;                      // effects engine volume when not muted

  private:
    // Sets an engine's volume; a missing engine is left alone.
    static void setVolume(irrklang::ISoundEngine* engine, float volume);
};
