#pragma once

#include <string>

namespace assets {

class Signal;

// Event sounds of the game: a splash into the pool, the game-over jingle and the chime
// for a heart or a clock.
class GameSounds {
  public:
    static Signal splash();
    static Signal gameOver();
    static Signal bonus();
    // Writes Media/splash.mp3, gameOver.mp3 and bonus.mp3.
    static void generate(const std::string& dataFolder);
};

} // namespace assets
