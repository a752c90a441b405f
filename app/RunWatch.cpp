/*
 * Keeps the caption of a watched replay in step with its frame steps and decides when the watch is
 * over. update() rewrites the playing caption until the steps finish, then sets the end caption
 * once. over() relies on that switch, because key presses count only from then on.
 */
#include "app/RunWatch.h"

#include "app/ReplaySession.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/InputHandler.h"
#include "input/ReplaySteps.h"

namespace {

// After the state line: the run is over, the window waits.
constexpr const char* kGoOn = " - press a key";

// "mm:ss" of the HUD's time line.
std::string clockText(double timeLeft) {
    const std::string line = GameState::hudTimeText(timeLeft);
    // Keeps what follows the first space: "X 01:23" gives "01:23". With no space, npos + 1 wraps
    // to 0 and the whole line is kept.
    return line.substr(line.find(' ') + 1);
}

} // namespace

RunWatch::RunWatch(const orvel::loop::ReplaySteps& steps, orvel::loop::LoopHelper& loop,
                   unsigned int seed)
    : steps(steps), loop(loop), seed(seed) {}

std::string RunWatch::playingLine(unsigned int seed) {
    return "REPLAY - layout " + std::to_string(seed) + " - Esc quits";
}

std::vector<std::string> RunWatch::endLines(const GameState& state, std::int64_t ticks,
                                            std::uint64_t hash) {
    std::string result;
    // The particular causes are tested before isLost(), whose branch puts whatever loss remains
    // down to time.
    if (state.isWon()) {
        result = "Won with " + clockText(state.timeLeft) + " left";
    } else if (state.fellIntoWater) {
        result = "Lost: fell into the water";
    } else if (state.lives <= 0) {
        result = "Lost: no life left";
    } else if (state.isLost()) {
        result = "Lost: out of time";
    } else {
        result = "Stopped in play, " + clockText(state.timeLeft) + " left";
    }
    return {result, ReplaySession::endLine(ticks, hash) + kGoOn};
}

void RunWatch::update() {
    if (!steps.finished()) {
        // Only a key pressed once the end is on screen ends the watch.
        orvel::loop::InputHandler::keyPressedDuringReplay = false;
        loop.caption = {playingLine(seed)};
        return;
    }
    if (!endShown) {
        endShown = true;
        // Drops a key pressed since the last update, before the end caption was set.
        orvel::loop::InputHandler::keyPressedDuringReplay = false;
        loop.caption = endLines(*loop.gameState, steps.ticks(), steps.stateHash());
    }
}

bool RunWatch::over() const {
    return !steps.divergence().empty() ||
           (endShown && orvel::loop::InputHandler::keyPressedDuringReplay);
}
