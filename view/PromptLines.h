#pragma once

#include "view/OverlayLayers.h"

#include <optional>
#include <string>
#include <vector>

class Settings;

// The lines the game's screens show besides the HUD: the start screen's prompt, naming the
// player's start key, with the best time under it; the demo's prompt while it plays; the
// notice a game's end leaves.
class PromptLines {
  public:
    // Where the game stands, as far as these lines care.
    struct Stage {
        bool demo = false;                   // the start screen's demo is playing
        bool startScreen = false;            // no game runs and no screen stands over the scene
        std::optional<std::string> bestTime; // the best won time, as the screen shows it
        // While somebody's run is watched: the lines that stand where the prompt and the best
        // time do, at every stage of the game (empty: the game's own prompt).
        std::vector<std::string> caption;
    };

    // Sets the prompt and the best time of `layers` for `stage`, with the keys of `settings`.
    static void fill(OverlayLayers::Layers& layers, const Stage& stage, const Settings& settings);
    // The notice of a game the rules have ended, re-armed each frame while it shows: a win
    // wins over a loss in the same tick. Nothing while neither holds.
    static std::optional<std::string> endNotice(bool lost, bool won);
};
