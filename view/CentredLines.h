#pragma once

#include "passes/Text.h"

#include <string>
#include <vector>

// Places the lines centred in the window (the start screen's introduction, the state line, an
// end's cause, a notice, the prompts) one under the other, so that no two cross at any text
// size or window size and none leaves the room it is given.
class CentredLines {
  public:
    // The share of the window's width a line may take; a longer one is drawn smaller.
    static constexpr float kRoom = 0.96f;
    // The least space between two lines' boxes, in pixels.
    static constexpr float kGapPixels = 1.0f;

    // A line as it would stand alone: its text, its font scale and its height (a fraction of
    // the window's, from the top, as `PlacedLine::y`).
    struct Line {
        std::string text;
        float scale = 1.0f;
        float y = 0.0f;
    };

    // Measures with `text` (not owned).
    explicit CentredLines(const orvel::scene::Text* text);

    // `lines`, top down, each at its own height unless the line above pushes it lower; when
    // the last would pass `bottom`, the lines move up, and when they cannot all stand
    // between `top` and `bottom` they are all drawn smaller until they can.
    std::vector<orvel::scene::PlacedLine> stack(const std::vector<Line>& lines, float top,
                                                float bottom) const;

  private:
    // The lines at `factor` times their scales, each centred at height 0, with their boxes.
    struct Measured {
        orvel::scene::PlacedLine line;
        orvel::scene::TextBox box;
    };
    std::vector<Measured> measure(const std::vector<Line>& lines, float factor) const;
    // The height the lines take packed one under the other.
    float packedHeight(const std::vector<Measured>& measured) const;
    float gap() const;

    const orvel::scene::Text* text; // not owned
};
