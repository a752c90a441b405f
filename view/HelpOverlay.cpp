#include "view/HelpOverlay.h"

#include <vector>

namespace {

struct HelpLine {
    std::string text;
    float x; // fraction of the window width, from the left
    float y; // fraction of the window height, from the top
};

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

std::vector<HelpLine> linesFor(const HelpOverlay::Keys& keys) {
    return {
        {"G - Ghost of your best run", 0.01f, 0.5f},
        {keys.pause + " - Pause game", 0.01f, 0.55f},
        {"M - Mute/Unmute", 0.01f, 0.6f},
        {"E - (De-)Attach camera to/from Hero", 0.01f, 0.65f},
        {"ESC - Exit", 0.01f, 0.7f},
        {runKey(keys) + " - Move Character", 0.01f, 0.75f},
        {turnKeys(keys) + " - Movement Direction", 0.01f, 0.8f},
        {keys.jump + " - Jump", 0.01f, 0.85f},
        {"Mouse - Camera's Angle of View", 0.01f, 0.9f},
        {"Mouse wheel - Zoom", 0.01f, 0.95f},
        {"F1 - Toggle this help menu", 0.5f, 0.55f},
        {"F2 - Frame Time: On/Off", 0.5f, 0.6f},
        {"F3 - Wire Frame: On/Off", 0.5f, 0.65f},
        {"F4 - Texture Sampling Quality: NN/Bilinear", 0.5f, 0.7f},
        {"F5 - Mip Mapping Quality: Off/NN/Linear", 0.5f, 0.75f},
        {"F6 - Normal Mapping: On/Off", 0.5f, 0.8f},
        {"F8 - View Frustum Culling: On/Off", 0.5f, 0.85f},
        {"F9 - Blending: On/Off", 0.5f, 0.9f},
        {"O - Settings", 0.5f, 0.95f},
    };
}

} // namespace

HelpOverlay::HelpOverlay(orvel::scene::Text* text) : text(text) {}

void HelpOverlay::draw() {
    text->drawPanel(0.0f, kPanelTop, 1.0f, 1.0f - kPanelTop,
                    glm::vec4(0.0f, 0.0f, 0.0f, kPanelAlpha));
    text->fontScale = kFontScale;
    for (const HelpLine& line : linesFor(keys)) {
        text->drawText(line.text, line.x, line.y);
    }
    text->fontScale = 1.0f;
}
