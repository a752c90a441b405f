/*
 * Holds one message and its remaining seconds; a new message overwrites the old one, with no queue
 * between them.
 */
#include "view/StatusMessage.h"

#include <utility>

StatusMessage::StatusMessage(double secondsLeft, orvel::scene::Text* text, std::string message)
    : secondsLeft(secondsLeft), text(text), message(std::move(message)) {}

void StatusMessage::show(std::string message) {
    this->message = std::move(message);
    secondsLeft = kDisplaySeconds;
}
