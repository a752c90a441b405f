#pragma once

#include "replay/InputRecord.h"

#include <optional>
#include <string_view>

// The commands as a replay file names them ("start", "pause", "turn-left", "frame-time" ...),
// and as the first format of the file kept them: the GLFW code of the key that gave each on
// the game's default keys.
class CommandNames {
  public:
    static const char* name(InputRecord::Command command);
    // The command named `name`, if any.
    static std::optional<InputRecord::Command> named(std::string_view name);
    // The command a key code of the first format stands for; nothing for a key that gave none
    // (the settings screen's keys, the held controls, Escape, F7, F11 ...).
    static std::optional<InputRecord::Command> ofFormerKey(int key);
};
