#include "view/OverlayLayers.h"

#include "passes/Text.h"
#include "view/HelpOverlay.h"
#include "view/SettingsScreen.h"

OverlayLayers::OverlayLayers(orvel::scene::Text* text) : text(text) {}

std::vector<orvel::scene::PlacedLine> OverlayLayers::centredAndCorner(const Layers& layers) const {
    std::vector<orvel::scene::PlacedLine> lines;
    // The help takes the lower half of the window, where the centred lines stand: they step
    // back while it is shown.
    if (layers.help == nullptr) {
        if (layers.notice) {
            lines.push_back(notice(*layers.notice, kNoticeLine));
        }
        if (layers.prompt) {
            lines.push_back(notice(*layers.prompt, kPromptLine));
        }
        if (layers.bestTime) {
            lines.push_back(notice(*layers.bestTime, kBestTimeLine));
        }
        if (layers.paused) {
            lines.push_back(notice("GAME PAUSED", kNoticeLine));
        }
    }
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

orvel::scene::PlacedLine OverlayLayers::notice(const std::string& line, float y) const {
    const float scale = text->scaleToFit(line, kNoticeScale, kNoticeRoom);
    return {line, text->centredX(line, scale), y, scale};
}

orvel::scene::PlacedLine OverlayLayers::frameRate(int fps) {
    return {"FPS: " + std::to_string(fps), 0.9f, 0.001f, kFrameTimeScale};
}

void OverlayLayers::drawFrameRate(int fps) const {
    text->drawLine(frameRate(fps));
}
