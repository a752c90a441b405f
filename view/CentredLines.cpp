#include "view/CentredLines.h"

#include <algorithm>
#include <cstddef>

namespace {

// How many times the lines are drawn smaller at most: the boxes' outline has a least reach
// in pixels, so a box does not shrink exactly with its scale.
constexpr int kShrinkTries = 8;
// A shrink a little beyond the exact ratio, so that the next try fits.
constexpr float kShrinkMargin = 0.98f;

float heightOf(const orvel::scene::TextBox& box) {
    return box.bottom - box.top;
}

} // namespace

CentredLines::CentredLines(const orvel::scene::Text* text) : text(text) {}

float CentredLines::gap() const {
    return kGapPixels / static_cast<float>(text->height);
}

std::vector<CentredLines::Measured> CentredLines::measure(const std::vector<Line>& lines,
                                                          float factor) const {
    std::vector<Measured> measured;
    for (const Line& line : lines) {
        const float scale = text->scaleToFit(line.text, line.scale * factor, kRoom);
        const orvel::scene::PlacedLine placed{line.text, text->centredX(line.text, scale), line.y,
                                              scale};
        measured.push_back({placed, text->box(placed)});
    }
    return measured;
}

float CentredLines::packedHeight(const std::vector<Measured>& measured) const {
    float height = 0.0f;
    for (const Measured& m : measured) {
        height += heightOf(m.box) + gap();
    }
    return height;
}

std::vector<orvel::scene::PlacedLine> CentredLines::stack(const std::vector<Line>& lines, float top,
                                                          float bottom) const {
    const float room = bottom - top;
    float factor = 1.0f;
    std::vector<Measured> measured = measure(lines, factor);
    for (int tries = 0; tries < kShrinkTries && packedHeight(measured) > room; ++tries) {
        factor *= kShrinkMargin * room / packedHeight(measured);
        measured = measure(lines, factor);
    }
    // Top down: each at its own height, or under the line above.
    std::vector<float> tops;
    float free = top;
    for (const Measured& m : measured) {
        const float wanted = std::max(m.box.top, free);
        tops.push_back(wanted);
        free = wanted + heightOf(m.box) + gap();
    }
    // Bottom up: over the bottom edge, or over the line below.
    float limit = bottom;
    for (std::size_t i = measured.size(); i-- > 0;) {
        tops[i] = std::min(tops[i], limit - heightOf(measured[i].box));
        limit = tops[i] - gap();
    }
    std::vector<orvel::scene::PlacedLine> placed;
    for (std::size_t i = 0; i < measured.size(); ++i) {
        orvel::scene::PlacedLine line = measured[i].line;
        line.y += tops[i] - measured[i].box.top;
        placed.push_back(line);
    }
    return placed;
}
