/*
 * Swaps the player's input for a recorded game once the start screen has stood idle, and gives
 * control back at a key press, at the last tick or at a hash that differs. next() chooses the
 * record before a tick and after() judges the state the tick left, so both must be called for each
 * tick, in that order. playingNow decides which source counts; begin() and end() switch it
 * together with InputHandler's flags.
 */
#include "input/StartScreenDemo.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "game/StateHash.h"
#include "input/FrameSteps.h"
#include "input/InputHandler.h"
#include "platform/Report.h"
#include "settings/KeyBindings.h"
#include "settings/Settings.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvel {
namespace loop {

std::unique_ptr<StartScreenDemo> StartScreenDemo::fromEnvironment() {
    const char* wanted = std::getenv("LIDORRA_DEMO");
    if (wanted != nullptr && std::string(wanted) == "0") {
        return nullptr;
    }
    double seconds = kIdleSeconds;
    if (const char* after = std::getenv("LIDORRA_DEMO_AFTER")) {
        char* end = nullptr;
        const double value = std::strtod(after, &end);
        // The whole text must be a number: "15" waits 15 s, while "15s", "-3", "inf" and "1e999"
        // (which overflows to infinity) fall back to kIdleSeconds.
        if (end != after && *end == '\0' && std::isfinite(value) && value > 0.0) {
            // Held to a wait the tick count can hold: 1e18 s in ticks would overflow it.
            seconds = std::min(value, kLongestIdleSeconds);
        }
    }
    std::string fault;
    std::optional<ReplayFile> demo = ReplayFile::load(kFile, fault);
    if (!demo) {
        platform::report(fault + "; the start screen shows no demo", platform::Stream::Error);
        return nullptr;
    }
    // Rounded up, so that even the smallest positive wait is at least one tick.
    const auto ticks = static_cast<std::int64_t>(std::ceil(seconds * FrameSteps::kTicksPerSecond));
    return std::make_unique<StartScreenDemo>(std::move(*demo), kFile, ticks);
}

// The cursor has nothing to read until begin() points it at the member `demo`.
StartScreenDemo::StartScreenDemo(ReplayFile demo, std::string name, std::int64_t idleTicks)
    : demo(std::move(demo)), name(std::move(name)), idle(idleTicks) {}

StartScreenDemo::~StartScreenDemo() = default;

InputRecord StartScreenDemo::next(const InputRecord& player, LoopHelper& loop) {
    const bool pressed = !player.presses.empty();
    if (!playingNow) {
        const bool waiting = !loop.started && !loop.paused && !loop.settingsOpen() && !broken;
        // Asked on every tick without a demo, waiting or not, so that the clock also learns of
        // presses and of time spent off the start screen.
        if (!idle.tick(waiting, pressed)) {
            return player;
        }
        // The tick on which the demo falls due already plays its first record; the player's record
        // for that tick is dropped.
        begin(loop);
        return demoRecord();
    }
    if (pressed) {
        // Looked up in the player's settings, so a start key bound elsewhere counts too.
        const int start = loop.playerSettings().keys.key(KeyBindings::Start);
        const bool starts =
            std::find(player.presses.begin(), player.presses.end(), start) != player.presses.end();
        // The start screen has to be back before the Start command below is played, or it would
        // act on the demo's game.
        end(loop);
        // A fresh record: the press that ended the demo does nothing else.
        InputRecord record;
        if (starts) {
            record.commands.push_back(InputRecord::Command::Start);
        }
        return record;
    }
    return demoRecord();
}

InputRecord StartScreenDemo::demoRecord() {
    const InputRecord* next = cursor.next();
    // Past the last run is not reached: the demo ends after its last tick.
    return next != nullptr ? *next : InputRecord();
}

void StartScreenDemo::after(LoopHelper& loop) {
    if (!playingNow) {
        return;
    }
    // The test is whether a differing hash came back, not what it is: a recorded hash of 0 counts
    // as well.
    if (cursor.hashDue() && cursor.differingHash(StateHash::of(*loop.gameState, *loop.world))) {
        platform::reportOnce("Demo " + name + " plays differently on this build (from tick " +
                                 std::to_string(cursor.played()) +
                                 "); the start screen shows no demo",
                             platform::Stream::Error);
        broken = true;
        end(loop);
        return;
    }
    // Comes after the hash check, so a hash due on the last tick is still compared.
    if (cursor.atEnd()) {
        end(loop);
    }
}

void StartScreenDemo::begin(LoopHelper& loop) {
    playingNow = true;
    cursor.restart(&demo);
    InputHandler::replaying = true;
    InputHandler::watchingDemo = true;
    // The recorded input fits only the game that grows from the recording's own seed.
    loop.beginDemo(demo.seed);
}

void StartScreenDemo::end(LoopHelper& loop) {
    playingNow = false;
    idle.restart();
    InputHandler::replaying = false;
    InputHandler::watchingDemo = false;
    loop.endDemo();
}

} // namespace loop
} // namespace orvel
