#include "view/PromptLines.h"

#include "settings/KeyBindings.h"
#include "settings/Settings.h"

void PromptLines::fill(OverlayLayers::Layers& layers, const Stage& stage,
                       const Settings& settings) {
    const std::string startKey = KeyBindings::keyName(settings.keys.key(KeyBindings::Start));
    if (stage.demo) {
        layers.prompt = "DEMO - press " + startKey + " to play";
    } else if (stage.startScreen) {
        layers.prompt = "Press '" + startKey + "' to start the game...";
        layers.bestTime = stage.bestTime;
    }
}

std::optional<std::string> PromptLines::endNotice(bool lost, bool won) {
    if (won) {
        return "YOU WON!";
    }
    if (lost) {
        return "GAME OVER";
    }
    return std::nullopt;
}
