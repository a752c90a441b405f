/*
 * Keeps the game's phase as a few booleans and moves them in tell(), one case per event, returning
 * false and changing nothing when the event does not apply. Three of the booleans are reached
 * through pointers, so the same code works on the object's own storage or on flags another object
 * reads. stage() and screen() derive the single answer a caller wants from those booleans, and the
 * nameOf() overloads turn the enums into words.
 */
#include "game/GamePhase.h"

namespace orvel {
namespace loop {

// The values are copied out before the pointers move; the other way round, each flag would be
// copied onto itself and the phase lost. The targets have to outlive this object or be replaced by
// another call.
void GamePhase::publishTo(bool* started, bool* paused) {
    *started = *startedFlag;
    *paused = *pausedFlag;
    startedFlag = started;
    pausedFlag = paused;
}

void GamePhase::publishRunningTo(bool* running) {
    *running = *runningFlag;
    runningFlag = running;
}

// The transitions, one case an event. While the settings screen is open it takes every key,
// so the start and pause keys mean nothing then.
bool GamePhase::tell(Event event) {
    bool& started = *startedFlag;
    bool& paused = *pausedFlag;
    bool& running = *runningFlag;
    switch (event) {
    case Event::Start:
        if (started || settings) {
            return false;
        }
        // A game paused before it began stays paused: the pause key alone resumes it.
        started = true;
        running = true;
        ended = false;
        return true;
    case Event::Pause:
        if (settings) {
            return false;
        }
        // The new paused is the old running, so these two lines cannot be swapped. In a running
        // game one press gives paused true and running false, the next gives the reverse.
        paused = running;
        running = !running;
        return true;
    case Event::RulesEnded:
        if (!started) {
            return false;
        }
        started = false;
        ended = true;
        return true;
    case Event::Over:
        // A second Over is refused, so callers may repeat it every frame while the game is over.
        if (!running) {
            return false;
        }
        running = false;
        return true;
    case Event::BackToStart:
        // Leaves running as it was, whereas DemoEnds clears it too.
        started = false;
        paused = false;
        ended = false;
        return true;
    case Event::DemoBegins:
        if (demo) {
            return false;
        }
        demo = true;
        started = false;
        paused = false;
        ended = false;
        return true;
    case Event::DemoEnds:
        if (!demo) {
            return false;
        }
        demo = false;
        started = false;
        paused = false;
        running = false;
        ended = false;
        return true;
    case Event::OpenSettings:
        // Tests running, not started, so a paused game can open the settings.
        if (running || settings) {
            return false;
        }
        settings = true;
        return true;
    case Event::CloseSettings:
        if (!settings) {
            return false;
        }
        settings = false;
        return true;
    case Event::ToggleHelp:
        help = !help;
        return true;
    }
    return false;
}

GamePhase::Stage GamePhase::stage() const {
    // Tested before started(), since a demo starts a game of its own and would otherwise report
    // Playing.
    if (demo) {
        return Stage::Demo;
    }
    if (started()) {
        return paused() ? Stage::Paused : Stage::Playing;
    }
    return ended ? Stage::Ended : Stage::StartScreen;
}

GamePhase::Screen GamePhase::screen() const {
    // Settings hide the help without clearing it: help left on shows again once they close.
    if (settings) {
        return Screen::Settings;
    }
    return help ? Screen::Help : Screen::None;
}

const char* GamePhase::nameOf(Stage stage) {
    switch (stage) {
    case Stage::StartScreen:
        return "start screen";
    case Stage::Demo:
        return "demo";
    case Stage::Playing:
        return "playing";
    case Stage::Paused:
        return "paused";
    case Stage::Ended:
        return "ended";
    }
    return "?";
}

const char* GamePhase::nameOf(Screen screen) {
    switch (screen) {
    case Screen::None:
        return "none";
    case Screen::Settings:
        return "settings";
    case Screen::Help:
        return "help";
    }
    return "?";
}

const char* GamePhase::nameOf(Event event) {
    switch (event) {
    case Event::Start:
        return "start";
    case Event::Pause:
        return "pause";
    case Event::RulesEnded:
        return "rules ended";
    case Event::Over:
        return "over";
    case Event::BackToStart:
        return "back to start";
    case Event::DemoBegins:
        return "demo begins";
    case Event::DemoEnds:
        return "demo ends";
    case Event::OpenSettings:
        return "open settings";
    case Event::CloseSettings:
        return "close settings";
    case Event::ToggleHelp:
        return "toggle help";
    }
    return "?";
}

} // namespace loop
} // namespace orvel
