/*
 * Builds two columns of help text from the current key names and draws them over a dark panel. The
 * lines are rebuilt at each request, so a changed key shows at the next draw.
 */
#include "view/HelpOverlay.h"

#include <vector>

namespace {

// The columns' left edges: the controls at the window's left, the render toggles from its
// middle.
constexpr float kControlsColumn = 0.01f;
constexpr float kTogglesColumn = 0.5f;

// The run and turn keys as the overlay names them: the arrows as such.
std::string runKey(const HelpOverlay::Keys& keys) {
    // "Up" becomes "Arrow up", while a key such as "W" keeps its name.
    return keys.run == "Up" ? "Arrow up" : keys.run;
}

std::string turnKeys(const HelpOverlay::Keys& keys) {
    // Both keys must be the arrows for the short form; a mixed pair such as "A" and "Right" reads
    // "A/Right".
    if (keys.turnLeft == "Left" && keys.turnRight == "Right") {
        return "Arrow left/right";
    }
    return keys.turnLeft + "/" + keys.turnRight;
}

std::vector<orvel::scene::PlacedLine> linesFor(const HelpOverlay::Keys& keys) {
    // Eleven lines from 0.5 in steps of 0.045 put the last at 0.95; a twelfth would start at
    // 0.995, practically on the window's bottom edge.
    const std::vector<std::string> controls = {
        keys.start + " - Start game",
        keys.pause + " - Pause game",
        "G - Ghost of your best run",
        "M - Mute/Unmute",
        "E - (De-)Attach camera to/from Hero",
        "ESC - Exit",
        runKey(keys) + " - Move Character",
        turnKeys(keys) + " - Movement Direction",
        keys.jump + " - Jump",
        "Mouse - Camera's Angle of View",
        "Mouse wheel - Zoom",
    };
    const std::vector<std::string> toggles = {
        "F1 - Toggle this help menu",
        "F2 - Frame Time: On/Off",
        "F3 - Wire Frame: On/Off",
        "F4 - Texture Sampling Quality: NN/Bilinear",
        "F5 - Mip Mapping Quality: Off/NN/Linear",
        "F6 - Normal Mapping: On/Off",
        "F8 - View Frustum Culling: On/Off",
        "F9 - Blending: On/Off",
        "F11 - Full screen: On/Off",
        "O - Settings",
    };
    std::vector<orvel::scene::PlacedLine> lines;
    // Each call starts again at the first line's height, so the columns stay level row by row.
    const auto column = [&lines](const std::vector<std::string>& texts, float x) {
        float y = HelpOverlay::kFirstLine;
        for (const std::string& line : texts) {
            lines.push_back({line, x, y, HelpOverlay::kFontScale});
            y += HelpOverlay::kLineStep;
        }
    };
    column(controls, kControlsColumn);
    column(toggles, kTogglesColumn);
    return lines;
}

} // namespace

HelpOverlay::HelpOverlay(orvel::scene::Text* text) : text(text) {}

std::vector<orvel::scene::PlacedLine> HelpOverlay::lines() const {
    return linesFor(keys);
}

void HelpOverlay::draw() {
    // The panel comes first, as it would otherwise darken the text too.
    text->drawPanel(0.0f, kPanelTop, 1.0f, 1.0f - kPanelTop,
                    glm::vec4(0.0f, 0.0f, 0.0f, kPanelAlpha));
    for (const orvel::scene::PlacedLine& line : lines()) {
        text->drawLine(line);
    }
}
