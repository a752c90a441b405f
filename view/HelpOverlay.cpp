#include "view/HelpOverlay.h"

#include <vector>

namespace {

// The run and turn keys as the overlay names them: the arrows as such.
std::string runKey(const HelpOverlay::Keys& keys) {
    return keys.run == "Up" ? "Arrow up" : keys.run;
}

std::string turnKeys(const HelpOverlay::Keys& keys) {
    if (keys.turnLeft == "Left" && keys.turnRight == "Right") {
        return "Arrow left/right";
    }
    return keys.turnLeft + "/" + keys.turnRight;
}

std::vector<orvel::scene::PlacedLine> linesFor(const HelpOverlay::Keys& keys) {
    return {
        {"G - Ghost of your best run", 0.01f, 0.5f, HelpOverlay::kFontScale},
        {keys.pause + " - Pause game", 0.01f, 0.55f, HelpOverlay::kFontScale},
        {"M - Mute/Unmute", 0.01f, 0.6f, HelpOverlay::kFontScale},
        {"E - (De-)Attach camera to/from Hero", 0.01f, 0.65f, HelpOverlay::kFontScale},
        {"ESC - Exit", 0.01f, 0.7f, HelpOverlay::kFontScale},
        {runKey(keys) + " - Move Character", 0.01f, 0.75f, HelpOverlay::kFontScale},
        {turnKeys(keys) + " - Movement Direction", 0.01f, 0.8f, HelpOverlay::kFontScale},
        {keys.jump + " - Jump", 0.01f, 0.85f, HelpOverlay::kFontScale},
        {"Mouse - Camera's Angle of View", 0.01f, 0.9f, HelpOverlay::kFontScale},
        {"Mouse wheel - Zoom", 0.01f, 0.95f, HelpOverlay::kFontScale},
        {"F1 - Toggle this help menu", 0.5f, 0.55f, HelpOverlay::kFontScale},
        {"F2 - Frame Time: On/Off", 0.5f, 0.6f, HelpOverlay::kFontScale},
        {"F3 - Wire Frame: On/Off", 0.5f, 0.65f, HelpOverlay::kFontScale},
        {"F4 - Texture Sampling Quality: NN/Bilinear", 0.5f, 0.7f, HelpOverlay::kFontScale},
        {"F5 - Mip Mapping Quality: Off/NN/Linear", 0.5f, 0.75f, HelpOverlay::kFontScale},
        {"F6 - Normal Mapping: On/Off", 0.5f, 0.8f, HelpOverlay::kFontScale},
        {"F8 - View Frustum Culling: On/Off", 0.5f, 0.85f, HelpOverlay::kFontScale},
        {"F9 - Blending: On/Off", 0.5f, 0.9f, HelpOverlay::kFontScale},
        {"O - Settings", 0.5f, 0.95f, HelpOverlay::kFontScale},
    };
}

} // namespace

HelpOverlay::HelpOverlay(orvel::scene::Text* text) : text(text) {}

std::vector<orvel::scene::PlacedLine> HelpOverlay::lines() const {
    return linesFor(keys);
}

void HelpOverlay::draw() {
    text->drawPanel(0.0f, kPanelTop, 1.0f, 1.0f - kPanelTop,
                    glm::vec4(0.0f, 0.0f, 0.0f, kPanelAlpha));
    for (const orvel::scene::PlacedLine& line : lines()) {
        text->drawLine(line);
    }
}
