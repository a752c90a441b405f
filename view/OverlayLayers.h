#pragma once

#include "passes/Text.h"

#include <optional>
#include <string>
#include <vector>

class HelpOverlay;
class SettingsScreen;

// The text drawn over the scene after the HUD, in one order from the bottom up: the centred
// lines (the start screen's introduction, the state line with what it says under it, the
// notice of the moment, the prompt and the best time), the frame rate, then at most one screen
// over them all on its dark panel. The settings screen stands alone (the HUD too steps back
// for it); while the help is shown, only the state line, what it says under it and the prompt
// stay, above the help's panel.
class OverlayLayers {
  public:
    // The heights the centred lines stand at when nothing pushes them (fractions of the
    // window's height, from the top), and their scales at the player's text size of 100 %.
    static constexpr float kTitleLine = 0.2f;
    static constexpr float kGoalLine = 0.3f;
    static constexpr float kKeysLine = 0.36f;
    static constexpr float kNoticeLine = 0.45f; // the notice's and the state line's height
    static constexpr float kDetailLine = 0.51f; // under the state line
    static constexpr float kPromptLine = 0.6f;
    static constexpr float kBestTimeLine = 0.66f; // just under the start prompt
    static constexpr float kNoticeScale = 1.5f;
    static constexpr float kDetailScale = 1.0f;
    static constexpr float kFrameTimeScale = 0.5f;
    // The room the centred lines keep from the window's lower edge, and from the help's panel.
    static constexpr float kBottomMargin = 0.01f;

    // What a frame shows over its scene and HUD.
    struct Layers {
        std::vector<std::string> intro;           // the start screen's title, goal and keys
        std::optional<std::string> state;         // "GAME PAUSED", "GAME OVER", "YOU WON!"
        std::vector<std::string> details;         // under the state line: why the game ended
        std::optional<std::string> notice;        // the status message, while it lasts
        std::optional<std::string> prompt;        // what to press next
        std::optional<std::string> bestTime;      // under the start screen's prompt
        float textScale = 1.0f;                   // the player's text size
        float top = 0.0f;                         // the centred lines stay below this (the HUD's)
        std::optional<int> frameRate;             // frames a second, when shown
        const SettingsScreen* settings = nullptr; // open: it stands alone over the scene
        HelpOverlay* help = nullptr;              // shown (never with the settings)
    };

    // Draws with `text` (not owned).
    explicit OverlayLayers(orvel::scene::Text* text);

    void draw(const Layers& layers) const;
    // Every line `layers` shows, in its place, from the bottom up (the HUD's are the caller's).
    std::vector<orvel::scene::PlacedLine> placedLines(const Layers& layers) const;
    static orvel::scene::PlacedLine frameRate(int fps);
    // The frame-rate line in the top-right corner.
    void drawFrameRate(int fps) const;

  private:
    // The lines under a screen: the centred lines and the frame rate.
    std::vector<orvel::scene::PlacedLine> centredAndCorner(const Layers& layers) const;

    orvel::scene::Text* text; // not owned
};
