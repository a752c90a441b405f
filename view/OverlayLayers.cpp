#include "view/OverlayLayers.h"

#include "passes/Text.h"
#include "view/CentredLines.h"
#include "view/HelpOverlay.h"
#include "view/SettingsScreen.h"

#include <array>
#include <cstddef>

namespace {

// The centred lines of `layers`, top down, as they would stand alone. With the help shown,
// only the state line, what it says under it and the prompt: the rest would crowd the room
// above its panel.
std::vector<CentredLines::Line> centredLines(const OverlayLayers::Layers& layers) {
    using L = OverlayLayers;
    const float t = layers.textScale;
    const bool help = layers.help != nullptr;
    std::vector<CentredLines::Line> lines;
    if (!help) {
        // The title large, the goal and the keys as the lines under an end.
        const std::array<float, 3> heights = {L::kTitleLine, L::kGoalLine, L::kKeysLine};
        const std::array<float, 3> scales = {L::kNoticeScale, L::kDetailScale, L::kDetailScale};
        for (std::size_t i = 0; i < layers.intro.size() && i < heights.size(); ++i) {
            lines.push_back({layers.intro[i], scales[i] * t, heights[i]});
        }
    }
    if (layers.state) {
        lines.push_back({*layers.state, L::kNoticeScale * t, L::kNoticeLine});
    }
    for (const std::string& detail : layers.details) {
        lines.push_back({detail, L::kDetailScale * t, L::kDetailLine});
    }
    if (layers.notice && !help) {
        lines.push_back({*layers.notice, L::kNoticeScale * t, L::kNoticeLine});
    }
    if (layers.prompt) {
        lines.push_back({*layers.prompt, L::kNoticeScale * t, L::kPromptLine});
    }
    if (layers.bestTime && !help) {
        lines.push_back({*layers.bestTime, L::kNoticeScale * t, L::kBestTimeLine});
    }
    return lines;
}

} // namespace

OverlayLayers::OverlayLayers(orvel::scene::Text* text) : text(text) {}

std::vector<orvel::scene::PlacedLine> OverlayLayers::centredAndCorner(const Layers& layers) const {
    // Over the help the lines stand above its panel, which takes the lower half of the window.
    const float bottom =
        layers.help != nullptr ? HelpOverlay::kPanelTop - kBottomMargin : 1.0f - kBottomMargin;
    std::vector<orvel::scene::PlacedLine> lines =
        CentredLines(text).stack(centredLines(layers), layers.top, bottom);
    if (layers.frameRate) {
        lines.push_back(frameRate(*layers.frameRate));
    }
    return lines;
}

std::vector<orvel::scene::PlacedLine> OverlayLayers::placedLines(const Layers& layers) const {
    if (layers.settings != nullptr) {
        return layers.settings->placedLines(*text);
    }
    std::vector<orvel::scene::PlacedLine> lines = centredAndCorner(layers);
    if (layers.help != nullptr) {
        const std::vector<orvel::scene::PlacedLine> help = layers.help->lines();
        lines.insert(lines.end(), help.begin(), help.end());
    }
    return lines;
}

void OverlayLayers::draw(const Layers& layers) const {
    // The settings screen stands alone on its panel: the notices, prompts and the frame rate
    // would run through its lines (the HUD is left out by the caller).
    if (layers.settings != nullptr) {
        layers.settings->draw(text);
        return;
    }
    for (const orvel::scene::PlacedLine& line : centredAndCorner(layers)) {
        text->drawLine(line);
    }
    if (layers.help != nullptr) {
        layers.help->draw();
    }
}

orvel::scene::PlacedLine OverlayLayers::frameRate(int fps) {
    return {"FPS: " + std::to_string(fps), 0.9f, 0.001f, kFrameTimeScale};
}

void OverlayLayers::drawFrameRate(int fps) const {
    text->drawLine(frameRate(fps));
}
