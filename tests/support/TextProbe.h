#pragma once

#include "Screenshot.h"

#include <string>
#include <utility>
#include <vector>

// Where a string drawn by the game's own text renderer covers the window fully, so a
// screenshot can be asked whether that string is on screen. Built in a hidden context of
// its own with the game's font and "Font" program (working directory: the data folder).
class TextProbe {
  public:
    // As x: the string centred in the window, as the game centres its notices.
    static constexpr float kCentred = -1.0f;

    // The string as the game draws it at window fractions (x, y) and `scale`, in a window of
    // `width` x `height`. Pixels also covered by `except` (drawn at the same place) are left
    // out, so "Time: 01:30" except "Time: 01:" probes only the seconds.
    TextProbe(int width, int height, const std::string& text, float x, float y, float scale,
              const std::string& except = "");

    // True when nearly every fully covered pixel is white in the screenshot.
    bool shownIn(const Screenshot& screenshot) const;

    std::vector<std::pair<int, int>> covered; // (column, row from the top)
};
