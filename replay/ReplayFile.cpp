/*
 * Turns a recorded game into the text of a replay file and back. load() reads the bytes, hands
 * them to parse() and puts the file's name before a fault; parse() leaves the work to
 * ReplayParser. For writing, text() joins the header, the run and check lines and the end line in
 * the order the parser demands. What these lines hold and what ReplayParser accepts have to change
 * together.
 */
#include "replay/ReplayFile.h"

#include "platform/RegularFile.h"
#include "platform/ShownText.h"
#include "replay/CommandNames.h"
#include "replay/ReplayParser.h"
#include "replay/ReplayText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

std::string floatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value)); // exact for a float
    return text;
}

} // namespace

std::optional<ReplayFile> ReplayFile::parse(std::string_view text, std::string& fault) {
    // A parser's position and format version serve one pass, so each call makes a new one.
    return ReplayParser(text).parse(fault);
}

std::optional<ReplayFile> ReplayFile::load(const std::string& path, std::string& fault) {
    const std::string name = "Replay " + platform::shownPath(path) + ": ";
    const platform::FileContents contents =
        platform::readRegularFile(path, static_cast<std::size_t>(kMaxFileBytes));
    switch (contents.problem) {
    case platform::FileProblem::None:
        break;
    case platform::FileProblem::Missing:
        fault = name + "cannot be opened (" + std::strerror(contents.error) + ")";
        return std::nullopt;
    case platform::FileProblem::NotRegular:
        fault = name + "is not a regular file";
        return std::nullopt;
    case platform::FileProblem::TooLarge:
        fault = name + "is too large to be a replay";
        return std::nullopt;
    case platform::FileProblem::Unreadable:
        fault = name + "cannot be read (" + std::strerror(contents.error) + ")";
        return std::nullopt;
    }
    std::optional<ReplayFile> replay = parse(contents.bytes, fault);
    if (!replay) {
        fault = name + fault;
    }
    return replay;
}

// `gameVersion` has to be one word without spaces: the parser takes exactly two words on each of
// these header lines.
std::string ReplayFile::headerText(const std::string& gameVersion, unsigned int seed,
                                   int tickRate) {
    return std::string(kMagic) + "\nformat " + std::to_string(kFormatVersion) + "\ngame " +
           gameVersion + "\nseed " + std::to_string(seed) + "\ntickrate " +
           std::to_string(tickRate) + "\n";
}

// The optional fields go out as c, p, s, w, the only order readRun takes. Five ticks of turning
// left while jumping, with the wheel at -1, give "i 5 lj w -1".
std::string ReplayFile::runLine(const Run& run) {
    const InputRecord& input = run.input;
    std::string line = "i " + std::to_string(run.ticks) + " ";
    std::string held;
    held += input.run ? "u" : "";
    held += input.turnLeft ? "l" : "";
    held += input.turnRight ? "r" : "";
    held += input.jump ? "j" : "";
    // The dash fills the third word, which readRun requires even when nothing is held.
    line += held.empty() ? "-" : held;
    if (!input.commands.empty()) {
        line += " c ";
        for (size_t i = 0; i < input.commands.size(); ++i) {
            line += (i > 0 ? "," : "") + std::string(CommandNames::name(input.commands[i]));
        }
    }
    if (input.pointerX != 0.0f || input.pointerY != 0.0f) {
        line += " p " + floatText(input.pointerX) + " " + floatText(input.pointerY);
    }
    if (input.padYaw != 0.0f || input.padPitch != 0.0f) {
        line += " s " + floatText(input.padYaw) + " " + floatText(input.padPitch);
    }
    if (input.wheel != 0) {
        line += " w " + std::to_string(input.wheel);
    }
    return line + "\n";
}

std::string ReplayFile::checkLine(const Check& check) {
    return "h " + std::to_string(check.tick) + " " + ReplayText::hash(check.hash) + "\n";
}

std::string ReplayFile::endLine(const Check& end) {
    return "end " + std::to_string(end.tick) + " " + ReplayText::hash(end.hash) + "\n";
}

std::string ReplayFile::text() const {
    std::string text = headerText(gameVersion, seed, tickRate);
    std::int64_t ticks = 0;
    size_t nextCheck = 0;
    for (const Run& run : runs) {
        // A check goes out once the runs written reach its tick: runs of 60 and 60 with a check at
        // 60 give the first run, the check, then the second run. The parser wants the check's tick
        // to equal the sum so far, so a run has to end there.
        while (nextCheck < checks.size() && checks[nextCheck].tick <= ticks) {
            text += checkLine(checks[nextCheck++]);
        }
        text += runLine(run);
        ticks += run.ticks;
    }
    // Checks at the last tick are still waiting here, because the loop above writes checks only
    // before a run.
    while (nextCheck < checks.size()) {
        text += checkLine(checks[nextCheck++]);
    }
    return text + endLine(end);
}

std::int64_t ReplayFile::tickCount() const {
    std::int64_t ticks = 0;
    for (const Run& run : runs) {
        ticks += run.ticks;
    }
    return ticks;
}

ReplayFile ReplayFile::fromFirstStart() const {
    ReplayFile game;
    game.gameVersion = gameVersion;
    game.seed = seed;
    game.tickRate = tickRate;
    std::int64_t skipped = 0;
    bool started = false;
    for (const Run& run : runs) {
        const std::vector<InputRecord::Command>& commands = run.input.commands;
        // Once true this stays true, so every later run is kept. The run is taken whole: its ticks
        // share one record, so its first tick already has the start command.
        started = started || std::find(commands.begin(), commands.end(),
                                       InputRecord::Command::Start) != commands.end();
        if (started) {
            game.runs.push_back(run);
        } else {
            skipped += run.ticks;
        }
    }
    if (!started) {
        return *this;
    }
    // The skipped ticks come off the end: 300 before the start and an end at 900 leave 600. The
    // hash is carried over unchanged, and `checks` stays empty.
    game.end = {end.tick - skipped, end.hash};
    return game;
}
