#pragma once

#include <string>
#include <vector>

class World;
class SoundHandler;
namespace orvel {
namespace scene {
class SceneObject;
class Text;
struct PlacedLine;
} // namespace scene
} // namespace orvel

// The score of the current game (countdown, lives, mice to catch), the platform under the
// hero, and the rules applied once per simulation step.
class GameState {
  public:
    static constexpr double kStartTime = 90.0; // seconds
    static constexpr int kStartMice = 6;
    static constexpr int kStartLives = 3;
    static constexpr double kClockBonus = 25.0; // seconds

    // Why the rules ended the game, as the step that ended it found it.
    enum class EndCause {
        NotEnded,      // still running, or not begun
        Won,           // the last mouse caught
        FellIntoWater, // off the path and down to the water's level
        OutOfLives,    // the last life lost to a green mouse
        OutOfTime,     // the countdown reached zero
    };

    GameState(World* world, orvel::scene::Text* text, SoundHandler* sound);

    // One rules step of `deltaTime` seconds: countdown, contacts with pickups and platforms,
    // the fall into the water, and the end of the game with its sound.
    void update(double deltaTime);
    // True once the game is lost (time, lives, water) or won (no mice left).
    bool isOver() const;
    // True once the game is lost: out of time or lives, or fallen into the water.
    bool isLost() const;
    // True once every mouse is caught without the game being lost in the same step (a loss
    // outranks a win).
    bool isWon() const;
    // Why the game ended: None until a rules step ends it, and again after restart().
    EndCause endCause() const { return cause; }
    // The time, mice and lives lines in the top-left corner, as drawn.
    std::vector<orvel::scene::PlacedLine> hudLines() const;
    // Draws them.
    void drawHud();
    // Puts a new game back to its start values, standing on the start ball.
    void restart();

    // The HUD's time line for `timeLeft` seconds: whole seconds, as minutes and seconds of a
    // UTC clock ("Time: 01:30"). A countdown already past zero shows "Time: 00:00".
    static std::string hudTimeText(double timeLeft);

    orvel::scene::Text* text; // not owned
    World* world;             // not owned
    SoundHandler* sound;      // not owned
    float hudScale = 1.0f;    // the player's text size for the three lines
    double timeLeft = kStartTime;
    int miceLeft = kStartMice;
    int lives = kStartLives;
    bool onPlatform = true;
    bool fellIntoWater = false;
    int harmfulTouches = 0;                     // green mice touched since the program started
    orvel::scene::SceneObject* currentPlatform; // not owned

  private:
    EndCause cause = EndCause::NotEnded;

    // Applies one pickup the hero touched and takes it out of the World's list.
    void collect(orvel::scene::SceneObject* pickup);
    // Plays a file once on the effects engine, if there is one.
    void playEffect(const std::string& file);
    // The cause of a loss found in this step: the water before the lives before the clock, as
    // a fall also takes every life.
    EndCause lossCause() const;
    // Stops the music and plays the end jingle of a lost or won game.
    void endGame(const std::string& jingle);
};
