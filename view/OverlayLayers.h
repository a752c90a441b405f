#pragma once

#include "passes/Text.h"

#include <optional>
#include <string>
#include <vector>

class HelpOverlay;
class SettingsScreen;

// The text drawn over the scene after the HUD, in one order from the bottom up: the notice of
// the moment, the prompts of the start screen or the demo, "GAME PAUSED", the frame rate, then
// at most one screen over them all on its dark panel. The settings screen stands alone (the
// HUD too steps back for it); while the help is shown, the centred lines it would cross are
// left out.
class OverlayLayers {
  public:
    // Centred notices: drawn at 1.5 times the font size, or smaller where a narrow window has
    // no room for that.
    static constexpr float kNoticeScale = 1.5f;
    static constexpr float kNoticeRoom = 0.96f; // share of the window's width a notice may take
    static constexpr float kNoticeLine = 0.45f; // the notice's and "GAME PAUSED"'s height
    static constexpr float kPromptLine = 0.6f;
    static constexpr float kBestTimeLine = 0.66f; // just under the start prompt
    static constexpr float kFrameTimeScale = 0.5f;

    // What a frame shows over its scene and HUD.
    struct Layers {
        std::optional<std::string> notice;   // the status message, while it lasts
        std::optional<std::string> prompt;   // the start screen's or the demo's
        std::optional<std::string> bestTime; // under the start screen's prompt
        bool paused = false;
        std::optional<int> frameRate;             // frames a second, when shown
        const SettingsScreen* settings = nullptr; // open: it stands alone over the scene
        HelpOverlay* help = nullptr;              // shown (never with the settings)
    };

    // Draws with `text` (not owned).
    explicit OverlayLayers(orvel::scene::Text* text);

    void draw(const Layers& layers) const;
    // Every line `layers` shows, in its place, from the bottom up (the HUD's are the caller's).
    std::vector<orvel::scene::PlacedLine> placedLines(const Layers& layers) const;
    // A notice centred at height `y`, and the frame-rate line, as they are drawn.
    orvel::scene::PlacedLine notice(const std::string& line, float y) const;
    static orvel::scene::PlacedLine frameRate(int fps);
    // The frame-rate line in the top-right corner.
    void drawFrameRate(int fps) const;

  private:
    // The lines under a screen: the notices and prompts (left out while the help is shown)
    // and the frame rate.
    std::vector<orvel::scene::PlacedLine> centredAndCorner(const Layers& layers) const;

    orvel::scene::Text* text; // not owned
};
