#pragma once

#include "passes/Text.h"

#include <string>
#include <vector>

// The list of controls and render toggles drawn over the lower part of the scene (F1).
class HelpOverlay {
  public:
    // Text size of the overlay, as a font scale.
    static constexpr float kFontScale = 0.6f;
    // The dark panel behind the lines: from this height (a fraction of the window's, from
    // the top) down to the bottom edge, and how much of the picture it darkens.
    static constexpr float kPanelTop = 0.49f;
    static constexpr float kPanelAlpha = 0.6f;
    // The first line's height, and the step from one line to the next.
    static constexpr float kFirstLine = 0.5f;
    static constexpr float kLineStep = 0.045f;

    // The names of the keys the player has chosen, as the overlay lists them.
    struct Keys {
        std::string run = "Up";
        std::string turnLeft = "Left";
        std::string turnRight = "Right";
        std::string jump = "Space";
        std::string pause = "P";
        std::string start = "S";
    };

    explicit HelpOverlay(orvel::scene::Text* text);
    virtual ~HelpOverlay() = default;

    // Every line in its place: controls on the left, render toggles from the middle to the
    // right.
    std::vector<orvel::scene::PlacedLine> lines() const;
    // Draws its panel, then the lines. Restores the font scale to 1.0.
    void draw();

    orvel::scene::Text* text; // not owned
    Keys keys;
};
