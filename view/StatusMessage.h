#pragma once

#include "passes/Text.h"

#include <string>

// The timed message in the middle of the screen with which key commands confirm themselves.
// Visible while `secondsLeft` > 0; the frame draws it and the running game counts it down.
class StatusMessage {
  public:
    // How long a message stays, in seconds of running game time.
    static constexpr double kDisplaySeconds = 3.0;

    StatusMessage(double secondsLeft, orvel::scene::Text* text, std::string message);
    virtual ~StatusMessage() = default;

    // Replaces any message still showing and restarts its time.
    void show(std::string message);

    double secondsLeft;
    orvel::scene::Text* text; // not owned
    std::string message;
};
