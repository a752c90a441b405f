#pragma once

#include "view/OverlayLayers.h"
#include "view/PromptLines.h"

class GameState;

namespace orvel {
namespace loop {

class LoopHelper;

// What a frame shows over the scene and the HUD, gathered from where the coordinator's game
// stands: the settings screen, the notice, the centred lines of the start screen, a pause or a
// game's end, the frame rate and the help, stacked under the HUD.
class ScreenLines {
  public:
    // The overlays of the frame `loop` draws next.
    static OverlayLayers::Layers of(const LoopHelper& loop);

    // Why the rules ended the game, as the end's lines name it.
    static PromptLines::Cause endCause(const GameState& gameState);

  private:
    // The highest the centred lines of `layers` may reach: under the HUD and the frame rate.
    static float centredTop(const LoopHelper& loop, const OverlayLayers::Layers& layers);
    // The room between the HUD and the centred lines, as a share of the window's height.
    static constexpr float kCentredGap = 0.01f;
};

} // namespace loop
} // namespace orvel
