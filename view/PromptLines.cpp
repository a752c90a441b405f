#include "view/PromptLines.h"

#include "settings/KeyBindings.h"
#include "settings/Settings.h"

void PromptLines::fill(OverlayLayers::Layers& layers, const Stage& stage,
                       const Settings& settings) {
    const std::string startKey = KeyBindings::keyName(settings.keys.key(KeyBindings::Start));
    if (!stage.caption.empty()) {
        layers.prompt = stage.caption[0];
        layers.bestTime =
            stage.caption.size() > 1 ? std::optional<std::string>(stage.caption[1]) : std::nullopt;
    } else if (stage.demo) {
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
