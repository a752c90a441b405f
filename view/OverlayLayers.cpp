#include "view/OverlayLayers.h"

#include "passes/Text.h"
#include "view/HelpOverlay.h"
#include "view/SettingsScreen.h"

OverlayLayers::OverlayLayers(orvel::scene::Text* text) : text(text) {}

void OverlayLayers::draw(const Layers& layers) const {
    // The settings screen stands alone on its panel: the notices, prompts and the frame rate
    // would run through its lines (the HUD is left out by the caller).
    if (layers.settings != nullptr) {
        layers.settings->draw(text);
        return;
    }
    // The help takes the lower half of the window, where the centred lines stand: they step
    // back while it is shown.
    if (layers.help == nullptr) {
        if (layers.notice) {
            drawNotice(*layers.notice, kNoticeLine);
        }
        if (layers.prompt) {
            drawNotice(*layers.prompt, kPromptLine);
        }
        if (layers.bestTime) {
            drawNotice(*layers.bestTime, kBestTimeLine);
        }
        if (layers.paused) {
            drawNotice("GAME PAUSED", kNoticeLine);
        }
    }
    if (layers.frameRate) {
        drawFrameRate(*layers.frameRate);
    }
    if (layers.help != nullptr) {
        layers.help->draw();
    }
}

void OverlayLayers::drawNotice(const std::string& notice, float y) const {
    text->fontScale = text->scaleToFit(notice, kNoticeScale, kNoticeRoom);
    text->drawText(notice, text->centredX(notice), y);
    text->fontScale = 1.0f;
}

void OverlayLayers::drawFrameRate(int fps) const {
    text->fontScale = kFrameTimeScale;
    text->drawText("FPS: " + std::to_string(fps), 0.9f, 0.001f);
    text->fontScale = 1.0f;
}
