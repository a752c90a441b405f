/*
 * Translates commands to and from the words a replay file holds, through two constant tables.
 * ReplayFile::runLine writes with name(); ReplayParser reads format 2 with named() and format 1
 * with ofFormerKey(). Both tables are part of the file format: changing an entry changes how kept
 * files are read.
 */
#include "replay/CommandNames.h"

#include <iterator>

namespace {

using Command = InputRecord::Command;

// In the order of InputRecord::Command.
const char* const kNames[] = {
    "start",          "pause",   "turn-left",    "turn-right", "camera",           "mute",
    "ghost",          "help",    "frame-time",   "wire-frame", "texture-sampling", "mip-maps",
    "normal-mapping", "culling", "transparency",
};

// Catches a missing or surplus name only; two names swapped would still pass, and each would then
// stand for the other's command.
static_assert(std::size(kNames) == InputRecord::kCommandCount, "a name for every command");

struct FormerKey {
    int key;
    Command command;
};
const FormerKey kFormerKeys[] = {
    {83, Command::Start},            // S
    {80, Command::Pause},            // P
    {263, Command::TurnLeft},        // Left
    {262, Command::TurnRight},       // Right
    {69, Command::Camera},           // E
    {77, Command::Mute},             // M
    {71, Command::Ghost},            // G
    {290, Command::Help},            // F1
    {291, Command::FrameTime},       // F2
    {292, Command::WireFrame},       // F3
    {293, Command::TextureSampling}, // F4
    {294, Command::MipMaps},         // F5
    {295, Command::NormalMapping},   // F6
    {297, Command::Culling},         // F8
    {298, Command::Transparency},    // F9
};

} // namespace

// Indexes without a check, so `command` has to be one of the enumerators.
const char* CommandNames::name(Command command) {
    return kNames[static_cast<int>(command)];
}

std::optional<Command> CommandNames::named(std::string_view name) {
    for (int c = 0; c < InputRecord::kCommandCount; ++c) {
        if (name == kNames[c]) {
            return static_cast<Command>(c);
        }
    }
    return std::nullopt;
}

// An empty result is no fault here: readCommands skips such a key, while a name unknown to named()
// spoils its line.
std::optional<Command> CommandNames::ofFormerKey(int key) {
    for (const FormerKey& former : kFormerKeys) {
        if (former.key == key) {
            return former.command;
        }
    }
    return std::nullopt;
}
