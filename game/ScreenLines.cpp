/*
 * Collects one frame's overlay text from the loop's state without changing that state. of() first
 * sets the settings and the notice, then describes the game's stage and lets PromptLines turn it
 * into centred lines. The position of those lines is worked out afterwards, because centredTop()
 * measures the HUD and the frame rate that of() has put in the layers by then.
 */
#include "game/ScreenLines.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "game/RunResults.h"
#include "passes/Text.h"
#include "replay/BestTime.h"
#include "settings/Settings.h"
#include "view/StatusMessage.h"

#include <algorithm>

namespace orvel {
namespace loop {

OverlayLayers::Layers ScreenLines::of(const LoopHelper& loop) {
    OverlayLayers::Layers layers;
    const bool settingsShown = loop.phase.settingsOpen();
    if (settingsShown) {
        layers.settings = loop.menu.shown();
    }
    // A message stays up while its countdown is above zero; otherwise the notice keeps its
    // default.
    if (loop.statusMessage->secondsLeft > 0.0) {
        layers.notice = loop.statusMessage->message;
    }
    PromptLines::Stage stage;
    stage.demo = loop.demoPlaying();
    // Open settings suppress both the start screen and the caption, though a pause or a game's end
    // is still reported to fill().
    stage.startScreen = !loop.started && !settingsShown;
    stage.paused = loop.paused;
    stage.settingsOffered = loop.menu.offered();
    stage.caption = settingsShown ? std::vector<std::string>() : loop.caption;
    // Without a won game on record, bestTime stays at its default.
    if (const std::optional<double> best = loop.results->best()) {
        stage.bestTime = BestTime::text(*best);
    }
    // The end shows from the step that ended the game until the next game starts.
    if (loop.gameState->isOver()) {
        // The first field says whether the game was won: no mice left counts as a win.
        stage.end = PromptLines::End{loop.gameState->miceLeft <= 0, endCause(*loop.gameState),
                                     loop.gameState->timeLeft, loop.results->newBest};
    }
    PromptLines::fill(layers, stage, loop.playerSettings());
    layers.textScale = loop.playerSettings().textScale();
    if (loop.showFrameTime) {
        layers.frameRate = loop.fps;
    }
    // Has to follow the frame rate's assignment, or its line would not be counted and the centred
    // lines could overlap it. The help is added later and takes no part in the measurement.
    layers.top = centredTop(loop, layers);
    if (loop.showHelp) {
        layers.help = loop.helpOverlay;
    }
    return layers;
}

// Translates the rules' cause into the prompt's own enum. A win or a game still running has no
// cause of loss to name, so both come out as Unknown.
PromptLines::Cause ScreenLines::endCause(const GameState& gameState) {
    switch (gameState.endCause()) {
    case GameState::EndCause::FellIntoWater:
        return PromptLines::Cause::FellIntoWater;
    case GameState::EndCause::OutOfLives:
        return PromptLines::Cause::OutOfLives;
    case GameState::EndCause::OutOfTime:
        return PromptLines::Cause::OutOfTime;
    case GameState::EndCause::Won:
    case GameState::EndCause::NotEnded:
        break;
    }
    return PromptLines::Cause::Unknown;
}

float ScreenLines::centredTop(const LoopHelper& loop, const OverlayLayers::Layers& layers) {
    std::vector<orvel::scene::PlacedLine> corner;
    if (loop.hudShown()) {
        corner = loop.gameState->hudLines();
    }
    if (layers.frameRate) {
        corner.push_back(OverlayLayers::frameRate(*layers.frameRate));
    }
    float top = 0.0f;
    for (const orvel::scene::PlacedLine& line : corner) {
        const orvel::scene::TextBox box = loop.text->box(line);
        // An empty box has no extent to clear, so its bottom is ignored.
        if (!box.empty) {
            top = std::max(top, box.bottom);
        }
    }
    return top + kCentredGap;
}

} // namespace loop
} // namespace orvel
