#pragma once

#include <string>

namespace assets {

class Signal;

// The hero's voice: a meow, a scream, licking while it grooms, and a contented purr.
class CatSounds {
  public:
    static Signal meow();
    static Signal scream();
    static Signal grooming();
    static Signal purring();
    // Writes Media/cat-meow.wav, cat-scream.mp3, cat-grooming.wav and cat-purring.wav.
    static void generate(const std::string& dataFolder);
};

} // namespace assets
