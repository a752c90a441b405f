#pragma once

#include "view/OverlayLayers.h"

#include <optional>
#include <string>
#include <vector>

class Settings;

// The lines that say where the game stands and what to do next: the start screen's title, goal
// and keys over its prompt, naming the player's start key, with the best time under it; the
// demo's prompt while it plays; the pause and how to go on; a game's end and why.
class PromptLines {
  public:
    static constexpr const char* kTitle = "Lidorra with Sir Pelluric";
    // The rules' six mice and 90 seconds.
    static constexpr const char* kGoal = "Catch six mice in 90 seconds";

    // Why the rules ended a lost game.
    enum class Cause { Unknown, FellIntoWater, OutOfLives, OutOfTime };

    // A game the rules have ended.
    struct End {
        bool won = false;             // every mouse caught
        Cause cause = Cause::Unknown; // why it was lost
        double timeLeft = 0.0;        // seconds on the clock as it ended
        bool newBest = false;         // a won time better than any kept before
    };

    // Where the game stands, as far as these lines care.
    struct Stage {
        bool demo = false;                   // the start screen's demo is playing
        bool startScreen = false;            // no game runs and no screen stands over the scene
        bool paused = false;                 // a game is paused
        bool settingsOffered = true;         // O opens the settings screen
        std::optional<std::string> bestTime; // the best won time, as the screen shows it
        std::optional<End> end;              // the game that ended, while its end shows
        // While somebody's run is watched: the lines that stand where the prompt and the best
        // time do, at every stage of the game (empty: the game's own prompt).
        std::vector<std::string> caption;
    };

    // Sets the centred lines of `layers` for `stage`, with the keys of `settings`.
    static void fill(OverlayLayers::Layers& layers, const Stage& stage, const Settings& settings);
    // The line under "GAME OVER" that says why; empty when no cause is known.
    static std::string causeLine(Cause cause);
    // "Time left: mm:ss" for `seconds` (whole seconds, none below zero).
    static std::string timeLeftLine(double seconds);
};
