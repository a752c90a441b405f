#include "replay/ReplayFile.h"

#include "platform/RegularFile.h"
#include "platform/ShownText.h"
#include "replay/ReplayText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

using Command = InputRecord::Command;

constexpr int kLastKeyCode = 348;                // GLFW_KEY_LAST
constexpr std::int64_t kMaxRunTicks = 1LL << 40; // far beyond any game, far below overflow
constexpr int kMaxWheelSteps = 100000;

// The commands as a run line names them, in the order of InputRecord::Command.
const char* const kCommandNames[InputRecord::kCommandCount] = {
    "start",          "pause",   "turn-left",    "turn-right", "camera",           "mute",
    "ghost",          "help",    "frame-time",   "wire-frame", "texture-sampling", "mip-maps",
    "normal-mapping", "culling", "transparency",
};

// Format 1 kept the keys pressed, as GLFW codes, in place of commands: each reads as the
// command it gave on the game's default keys. Any other key gave none there.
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

std::optional<Command> commandNamed(const std::string& name) {
    for (int c = 0; c < InputRecord::kCommandCount; ++c) {
        if (name == kCommandNames[c]) {
            return static_cast<Command>(c);
        }
    }
    return std::nullopt;
}

std::optional<Command> formerKeyCommand(int key) {
    for (const FormerKey& former : kFormerKeys) {
        if (former.key == key) {
            return former.command;
        }
    }
    return std::nullopt;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

// `text` as a whole number in [low, high].
template <typename T> std::optional<T> readWhole(const std::string& text, T low, T high) {
    T value{};
    const char* last = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), last, value);
    if (text.empty() || read.ec != std::errc() || read.ptr != last || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> readFloat(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> readHash(const std::string& text) {
    if (text.size() != 16) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const char* last = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), last, value, 16);
    if (read.ec != std::errc() || read.ptr != last) {
        return std::nullopt;
    }
    return value;
}

std::string floatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value)); // exact for a float
    return text;
}

// Reads the comma-separated items of a run line's command field: command names, or in format 1
// key codes. False on anything that is not such a list.
bool readCommands(const std::string& list, int version, std::vector<Command>& commands) {
    if (list.empty() || list.back() == ',') {
        return false;
    }
    std::stringstream items(list);
    std::string item;
    while (std::getline(items, item, ',')) {
        if (version == 1) {
            const std::optional<int> key = readWhole<int>(item, 0, kLastKeyCode);
            if (!key) {
                return false;
            }
            if (const std::optional<Command> command = formerKeyCommand(*key)) {
                commands.push_back(*command);
            }
            continue;
        }
        const std::optional<Command> command = commandNamed(item);
        if (!command) {
            return false;
        }
        commands.push_back(*command);
    }
    return true;
}

// Reads the fields of a run line after "i" in a file of format `version`; false on anything
// that is not one.
bool readRun(const std::vector<std::string>& words, int version, ReplayFile::Run& run) {
    if (words.size() < 3) {
        return false;
    }
    const std::optional<std::int64_t> ticks = readWhole<std::int64_t>(words[1], 1, kMaxRunTicks);
    if (!ticks) {
        return false;
    }
    run.ticks = *ticks;
    InputRecord& input = run.input;
    if (words[2] != "-") {
        std::string seen;
        for (char c : words[2]) {
            bool* flag = c == 'u'   ? &input.run
                         : c == 'l' ? &input.turnLeft
                         : c == 'r' ? &input.turnRight
                         : c == 'j' ? &input.jump
                                    : nullptr;
            if (flag == nullptr || *flag) {
                return false;
            }
            *flag = true;
        }
    }
    // The optional fields, each at most once and in this order; format 1 named its key
    // codes `k`.
    const std::string order = version == 1 ? "kpsw" : "cpsw";
    size_t next = 0;
    for (size_t i = 3; i < words.size();) {
        if (words[i].size() != 1 || order.find(words[i][0], next) == std::string::npos) {
            return false;
        }
        const char field = words[i][0];
        next = order.find(field) + 1;
        const size_t values = field == 'p' || field == 's' ? 2 : 1;
        if (i + values >= words.size()) {
            return false;
        }
        if (field == 'k' || field == 'c') {
            if (!readCommands(words[i + 1], version, input.commands)) {
                return false;
            }
        } else if (field == 'w') {
            const std::optional<int> steps =
                readWhole<int>(words[i + 1], -kMaxWheelSteps, kMaxWheelSteps);
            if (!steps || *steps == 0) {
                return false;
            }
            input.wheel = *steps;
        } else {
            const std::optional<float> a = readFloat(words[i + 1]);
            const std::optional<float> b = readFloat(words[i + 2]);
            if (!a || !b) {
                return false;
            }
            (field == 'p' ? input.pointerX : input.padYaw) = *a;
            (field == 'p' ? input.pointerY : input.padPitch) = *b;
        }
        i += 1 + values;
    }
    return true;
}

// A line of the form "<name> <tick> <hash>".
bool readCheck(const std::vector<std::string>& words, ReplayFile::Check& check) {
    if (words.size() != 3) {
        return false;
    }
    const std::optional<std::int64_t> tick = readWhole<std::int64_t>(words[1], 0, kMaxRunTicks);
    const std::optional<std::uint64_t> hash = readHash(words[2]);
    if (!tick || !hash) {
        return false;
    }
    check.tick = *tick;
    check.hash = *hash;
    return true;
}

} // namespace

std::optional<ReplayFile> ReplayFile::parse(const std::string& text, std::string& fault) {
    if (text.empty()) {
        fault = "is empty";
        return std::nullopt;
    }
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    // The last line lacks its line end when the file was cut short.
    const bool lastComplete = text.back() == '\n';
    const auto complete = [&](size_t index) {
        return index < lines.size() && (index + 1 < lines.size() || lastComplete);
    };
    const auto truncatedAt = [&](size_t index) {
        fault = "is truncated at line " + std::to_string(index + 1);
        return std::nullopt;
    };
    const auto garbageAt = [&](size_t index) {
        fault = "has garbage at line " + std::to_string(index + 1);
        return std::nullopt;
    };

    const std::string magic = kMagic;
    if (!complete(0)) {
        if (magic.compare(0, lines[0].size(), lines[0]) == 0) {
            return truncatedAt(0);
        }
    }
    if (lines[0] != magic) {
        fault = std::string("is not a replay (it does not begin with ") + kMagic + ")";
        return std::nullopt;
    }

    ReplayFile replay;
    int version = kFormatVersion;
    const char* const header[] = {"format", "game", "seed", "tickrate"};
    for (size_t index = 1; index <= 4; ++index) {
        if (!complete(index)) {
            return truncatedAt(index);
        }
        const std::vector<std::string> words = splitWords(lines[index]);
        if (words.size() != 2 || words[0] != header[index - 1]) {
            return garbageAt(index);
        }
        const std::string& value = words[1];
        if (index == 1) {
            const std::optional<int> read = readWhole<int>(value, 1, 1 << 30);
            if (!read) {
                return garbageAt(index);
            }
            if (*read > kFormatVersion) {
                fault = "has format version " + value + ", newer than this game reads (" +
                        std::to_string(kFormatVersion) + ")";
                return std::nullopt;
            }
            version = *read;
        } else if (index == 2) {
            replay.gameVersion = value;
        } else if (index == 3) {
            const std::optional<unsigned int> seed = ReplayText::seed(value);
            if (!seed) {
                fault = "has a seed that is no number (\"" +
                        platform::shownText(value, platform::kShownWordLength) + "\")";
                return std::nullopt;
            }
            replay.seed = *seed;
        } else {
            const std::optional<int> rate = readWhole<int>(value, 1, 1 << 20);
            if (!rate) {
                return garbageAt(index);
            }
            replay.tickRate = *rate;
        }
    }

    std::int64_t ticks = 0;
    for (size_t index = 5;; ++index) {
        if (!complete(index)) {
            return truncatedAt(index);
        }
        const std::vector<std::string> words = splitWords(lines[index]);
        if (words.empty()) {
            return garbageAt(index);
        }
        if (words[0] == "i") {
            Run run;
            if (!readRun(words, version, run)) {
                return garbageAt(index);
            }
            ticks += run.ticks;
            replay.runs.push_back(run);
        } else if (words[0] == "h") {
            Check check;
            if (!readCheck(words, check) || check.tick != ticks) {
                return garbageAt(index);
            }
            replay.checks.push_back(check);
        } else if (words[0] == "end") {
            if (!readCheck(words, replay.end) || replay.end.tick != ticks) {
                return garbageAt(index);
            }
            if (index + 1 < lines.size()) {
                return garbageAt(index + 1);
            }
            return replay;
        } else {
            return garbageAt(index);
        }
    }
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

std::string ReplayFile::headerText(const std::string& gameVersion, unsigned int seed,
                                   int tickRate) {
    return std::string(kMagic) + "\nformat " + std::to_string(kFormatVersion) + "\ngame " +
           gameVersion + "\nseed " + std::to_string(seed) + "\ntickrate " +
           std::to_string(tickRate) + "\n";
}

std::string ReplayFile::runLine(const Run& run) {
    const InputRecord& input = run.input;
    std::string line = "i " + std::to_string(run.ticks) + " ";
    std::string held;
    held += input.run ? "u" : "";
    held += input.turnLeft ? "l" : "";
    held += input.turnRight ? "r" : "";
    held += input.jump ? "j" : "";
    line += held.empty() ? "-" : held;
    if (!input.commands.empty()) {
        line += " c ";
        for (size_t i = 0; i < input.commands.size(); ++i) {
            line += (i > 0 ? "," : "") +
                    std::string(kCommandNames[static_cast<int>(input.commands[i])]);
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
        while (nextCheck < checks.size() && checks[nextCheck].tick <= ticks) {
            text += checkLine(checks[nextCheck++]);
        }
        text += runLine(run);
        ticks += run.ticks;
    }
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
