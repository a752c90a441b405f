#include "view/PromptLines.h"

#include "settings/KeyBindings.h"
#include "settings/Settings.h"

#include <cstdio>

namespace {

constexpr int kSecondsAMinute = 60;

// The lines of a game's end: the state line, then why (a loss) or the time left (a win).
void fillEnd(OverlayLayers::Layers& layers, const PromptLines::End& end) {
    // All six mice caught wins on the screen even when the clock or the last life ran out in
    // the same step.
    if (end.won) {
        layers.state = "YOU WON!";
        layers.details.push_back(PromptLines::timeLeftLine(end.timeLeft));
        if (end.newBest) {
            layers.details.emplace_back("New best time!");
        }
        return;
    }
    layers.state = "GAME OVER";
    const std::string cause = PromptLines::causeLine(end.cause);
    if (!cause.empty()) {
        layers.details.push_back(cause);
    }
}

} // namespace

void PromptLines::fill(OverlayLayers::Layers& layers, const Stage& stage,
                       const Settings& settings) {
    const std::string startKey = KeyBindings::keyName(settings.keys.key(KeyBindings::Start));
    if (stage.end) {
        fillEnd(layers, *stage.end);
    } else if (stage.paused) {
        layers.state = "GAME PAUSED"; // also a game paused before it began
    }
    if (stage.demo) {
        layers.prompt = "DEMO - press " + startKey + " to play";
    } else if (stage.startScreen) {
        if (!stage.end) {
            layers.intro = {kTitle, kGoal,
                            stage.settingsOffered ? "F1 keys - O settings" : "F1 keys"};
        }
        layers.prompt = "Press '" + startKey + "' to start the game...";
        layers.bestTime = stage.bestTime;
    } else if (stage.paused) {
        layers.state = "GAME PAUSED";
        layers.prompt =
            "Press '" + KeyBindings::keyName(settings.keys.key(KeyBindings::Pause)) + "' to resume";
    }
    if (!stage.caption.empty()) {
        layers.prompt = stage.caption[0];
        layers.bestTime =
            stage.caption.size() > 1 ? std::optional<std::string>(stage.caption[1]) : std::nullopt;
    }
}

std::string PromptLines::causeLine(Cause cause) {
    switch (cause) {
    case Cause::FellIntoWater:
        return "The cat fell into the water";
    case Cause::OutOfLives:
        return "No lives left";
    case Cause::OutOfTime:
        return "Time is up";
    case Cause::Unknown:
        break;
    }
    return "";
}

std::string PromptLines::timeLeftLine(double seconds) {
    const long whole = seconds < 0.0 ? 0 : static_cast<long>(seconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "Time left: %02ld:%02ld",
                  whole / kSecondsAMinute % kSecondsAMinute, whole % kSecondsAMinute);
    return buffer;
}
