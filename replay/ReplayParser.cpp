/*
 * Checks the text of a replay and decodes it into a ReplayFile. parse() reads the header first,
 * because the format version found there decides how readRun and readCommands take the run lines;
 * then it takes line after line from nextLine, split into words, up to the end line. A running sum
 * of ticks ties the lines together: each hash and the end must name exactly that sum. readRun and
 * readCheck only answer false, and parse() turns this into a fault with the current line number.
 * `start` and `lineNumber` only move forward, so a parser serves for one parse().
 */
#include "replay/ReplayParser.h"

#include "platform/ShownText.h"
#include "replay/CommandNames.h"
#include "replay/ReplayText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kLastKeyCode = 348;                // GLFW_KEY_LAST
constexpr std::int64_t kMaxRunTicks = 1LL << 40; // far beyond any game, far below overflow
constexpr int kMaxWheelSteps = 100000;
// Longer numbers are no float any writer of ours makes ("%.9g" takes at most 15 characters).
constexpr std::size_t kLongestFloat = 63;

// `text` as a whole number in [low, high].
template <typename T> std::optional<T> readWhole(std::string_view text, T low, T high) {
    T value{};
    const char* last = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), last, value);
    // The whole word has to be used up: "12x" stops at the x and is refused, as is "+5", since
    // from_chars takes no plus sign. A number too large for T comes back as an error code.
    if (text.empty() || read.ec != std::errc() || read.ptr != last || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> readFloat(std::string_view text) {
    if (text.empty() || text.size() > kLongestFloat) {
        return std::nullopt;
    }
    // strtof needs a closing zero, which a view into the text does not have; the length test above
    // leaves room for it.
    char copy[kLongestFloat + 1];
    text.copy(copy, text.size());
    copy[text.size()] = '\0';
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it, so an older error would otherwise
    // make a good number fail.
    errno = 0;
    const float value = std::strtof(copy, &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Takes exactly 16 hex digits, so leading zeros have to be written out; from_chars accepts no "0x"
// in front.
std::optional<std::uint64_t> readHash(std::string_view text) {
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

} // namespace

// Keeps only a view, so the text has to outlive the parser.
ReplayParser::ReplayParser(std::string_view text) : text(text) {}

bool ReplayParser::nextLine(std::string_view& line, bool& complete) {
    if (start >= text.size()) {
        ++lineNumber; // the line that is missing
        return false;
    }
    const std::size_t end = text.find('\n', start);
    // A last line without its newline is still handed out, but marked incomplete. parse() refuses
    // it as truncated, because a number cut short, such as 54 out of 5400, would look whole.
    complete = end != std::string_view::npos;
    const std::size_t stop = complete ? end : text.size();
    line = text.substr(start, stop - start);
    start = complete ? end + 1 : text.size();
    ++lineNumber;
    return true;
}

// The words are views into the line, cut at whitespace, so repeated blanks and a trailing carriage
// return leave no trace. A fourteenth word sets `tooMany` and ends the split with the count still
// at 13, so a caller that went by the count alone could miss the surplus.
ReplayParser::Words ReplayParser::split(std::string_view line) {
    Words words;
    std::size_t at = 0;
    const auto space = [&](std::size_t i) {
        return std::isspace(static_cast<unsigned char>(line[i])) != 0;
    };
    while (at < line.size()) {
        while (at < line.size() && space(at)) {
            ++at;
        }
        // Only blanks were left; going on would add an empty word.
        if (at == line.size()) {
            break;
        }
        std::size_t end = at;
        while (end < line.size() && !space(end)) {
            ++end;
        }
        if (words.count == kMaxWords) {
            words.tooMany = true;
            return words;
        }
        words.word[words.count++] = line.substr(at, end - at);
        at = end;
    }
    return words;
}

// Returns nullopt so that parse() can report and leave in one statement; readHeader drops the
// value and returns false itself.
std::nullopt_t ReplayParser::truncated(std::string& fault) const {
    fault = "is truncated at line " + std::to_string(lineNumber);
    return std::nullopt;
}

std::nullopt_t ReplayParser::garbage(std::string& fault) const {
    fault = "has garbage at line " + std::to_string(lineNumber);
    return std::nullopt;
}

bool ReplayParser::readCommands(std::string_view list,
                                std::vector<InputRecord::Command>& commands) const {
    if (list.empty()) {
        return false;
    }
    // `at` may equal the size: after a trailing comma, as in "start,", that extra turn finds an
    // empty item and refuses the list. Without the comma `at` ends one past the size and the loop
    // stops.
    for (std::size_t at = 0; at <= list.size();) {
        std::size_t comma = list.find(',', at);
        if (comma == std::string_view::npos) {
            comma = list.size();
        }
        const std::string_view item = list.substr(at, comma - at);
        if (item.empty()) {
            return false;
        }
        if (version == 1) {
            const std::optional<int> key = readWhole<int>(item, 0, kLastKeyCode);
            if (!key) {
                return false;
            }
            // A key in range that gave no command is dropped without a fault, so a format 1 list
            // may yield fewer commands than keys, or none.
            if (const std::optional<InputRecord::Command> command =
                    CommandNames::ofFormerKey(*key)) {
                commands.push_back(*command);
            }
        } else {
            const std::optional<InputRecord::Command> command = CommandNames::named(item);
            if (!command) {
                return false;
            }
            commands.push_back(*command);
        }
        at = comma + 1;
    }
    return true;
}

// `run.input` has to come in at its defaults, which parse() sees to: a held flag already set
// counts as a repeat, and fields absent from the line are not touched. When the answer is false,
// `run` may be partly filled.
bool ReplayParser::readRun(const Words& words, RunList::Run& run) const {
    if (words.count < 3) {
        return false;
    }
    const std::optional<std::int64_t> ticks =
        readWhole<std::int64_t>(words.word[1], 1, kMaxRunTicks);
    if (!ticks) {
        return false;
    }
    run.ticks = *ticks;
    InputRecord& input = run.input;
    if (words.word[2] != "-") {
        for (char c : words.word[2]) {
            bool* flag = c == 'u'   ? &input.run
                         : c == 'l' ? &input.turnLeft
                         : c == 'r' ? &input.turnRight
                         : c == 'j' ? &input.jump
                                    : nullptr;
            // Refuses an unknown letter and one given twice, as in "uu"; the letters may come in
            // any order.
            if (flag == nullptr || *flag) {
                return false;
            }
            *flag = true;
        }
    }
    // The optional fields, each at most once and in this order; format 1 named its key
    // codes `k`.
    const std::string_view order = version == 1 ? "kpsw" : "cpsw";
    // The place in `order` just after the last field read. Once p (place 1) is read, the search
    // starts at 2, so s or w is still found but a second p or a late c is not.
    std::size_t next = 0;
    for (std::size_t i = 3; i < words.count;) {
        const std::string_view name = words.word[i];
        if (name.size() != 1 || order.find(name[0], next) == std::string_view::npos) {
            return false;
        }
        const char field = name[0];
        next = order.find(field) + 1;
        const std::size_t values = field == 'p' || field == 's' ? 2 : 1;
        // The field's last value has to lie inside the line. In "i 1 - p 3" the p is word 3 and
        // wants 2 values, but 3 + 2 reaches the count of 5, so the line is refused.
        if (i + values >= words.count) {
            return false;
        }
        if (field == 'k' || field == 'c') {
            if (!readCommands(words.word[i + 1], input.commands)) {
                return false;
            }
        } else if (field == 'w') {
            const std::optional<int> steps =
                readWhole<int>(words.word[i + 1], -kMaxWheelSteps, kMaxWheelSteps);
            // runLine leaves out a wheel at zero, so a zero written down is refused.
            if (!steps || *steps == 0) {
                return false;
            }
            input.wheel = *steps;
        } else {
            const std::optional<float> a = readFloat(words.word[i + 1]);
            const std::optional<float> b = readFloat(words.word[i + 2]);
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
bool ReplayParser::readCheck(const Words& words, ReplayFile::Check& check) {
    // Serves both the "h" and the "end" lines; whether the tick agrees with the runs is left to
    // parse().
    if (words.count != 3) {
        return false;
    }
    const std::optional<std::int64_t> tick =
        readWhole<std::int64_t>(words.word[1], 0, kMaxRunTicks);
    const std::optional<std::uint64_t> hash = readHash(words.word[2]);
    if (!tick || !hash) {
        return false;
    }
    check.tick = *tick;
    check.hash = *hash;
    return true;
}

bool ReplayParser::readHeader(ReplayFile& replay, std::string& fault) {
    std::string_view line;
    bool complete = false;
    const std::string_view magic = ReplayFile::kMagic;
    if (!nextLine(line, complete) || !complete) {
        // The magic word cut short is a replay cut short; anything else is no replay.
        if (magic.substr(0, line.size()) == line) {
            truncated(fault);
            return false;
        }
    }
    // A file whose lines all end in CR LF (saved by a Windows editor) reads as the others do.
    if (complete && !line.empty() && line.back() == '\r') {
        // Only this line needs it, being compared as it stands; for the later ones split() takes
        // the carriage return as a space.
        line.remove_suffix(1);
    }
    if (line != magic) {
        fault = std::string("is not a replay (it does not begin with ") + ReplayFile::kMagic + ")";
        return false;
    }
    // The values are both the index into `names` and the order the lines have to come in.
    enum Entry { Format, Game, Seed, TickRate, kEntries };
    const char* const names[kEntries] = {"format", "game", "seed", "tickrate"};
    for (int entry = Format; entry < kEntries; ++entry) {
        if (!nextLine(line, complete) || !complete) {
            truncated(fault);
            return false;
        }
        const Words words = split(line);
        if (words.count != 2 || words.tooMany || words.word[0] != names[entry]) {
            garbage(fault);
            return false;
        }
        const std::string value(words.word[1]);
        if (entry == Format) {
            const std::optional<int> read = readWhole<int>(value, 1, 1 << 30);
            if (!read) {
                garbage(fault);
                return false;
            }
            if (*read > ReplayFile::kFormatVersion) {
                fault = "has format version " + value + ", newer than this game reads (" +
                        std::to_string(ReplayFile::kFormatVersion) + ")";
                return false;
            }
            // Set before any run line is read: 1 makes readRun and readCommands expect key codes,
            // 2 command names.
            version = *read;
        } else if (entry == Game) {
            replay.gameVersion = value;
        } else if (entry == Seed) {
            const std::optional<unsigned int> seed = ReplayText::seed(value);
            if (!seed) {
                fault = "has a seed that is no number (\"" +
                        platform::shownText(value, platform::kShownWordLength) + "\")";
                return false;
            }
            replay.seed = *seed;
        } else {
            const std::optional<int> rate = readWhole<int>(value, 1, 1 << 20);
            if (!rate) {
                garbage(fault);
                return false;
            }
            replay.tickRate = *rate;
        }
    }
    return true;
}

std::optional<ReplayFile> ReplayParser::parse(std::string& fault) {
    if (text.empty()) {
        fault = "is empty";
        return std::nullopt;
    }
    ReplayFile replay;
    if (!readHeader(replay, fault)) {
        return std::nullopt;
    }
    std::int64_t ticks = 0;
    RunList::Run run; // one for every line: its commands keep their room
    for (;;) {
        std::string_view line;
        bool complete = false;
        if (!nextLine(line, complete) || !complete) {
            return truncated(fault);
        }
        const Words words = split(line);
        if (words.count == 0 || words.tooMany) {
            return garbage(fault);
        }
        const std::string_view kind = words.word[0];
        if (kind == "i") {
            // The vector is moved out, emptied and put back around the reset. clear() keeps its
            // capacity, so a line with commands seldom needs a new allocation, while the other
            // fields return to the defaults readRun counts on.
            std::vector<InputRecord::Command> commands = std::move(run.input.commands);
            commands.clear();
            run.input = InputRecord();
            run.input.commands = std::move(commands);
            if (!readRun(words, run)) {
                return garbage(fault);
            }
            // Cannot overflow: the sum was at most kMaxTicks (5,184,000) before this line, and
            // readRun lets no run exceed kMaxRunTicks. Testing after each run keeps it so.
            ticks += run.ticks;
            if (ticks > ReplayFile::kMaxTicks) {
                fault =
                    "holds more than a day of play (at line " + std::to_string(lineNumber) + ")";
                return std::nullopt;
            }
            replay.runs.push_back(run);
        } else if (kind == "h") {
            // One hash a tick at most, at the tick the runs before it reach.
            ReplayFile::Check check;
            // After 60 ticks one "h 60" passes; a second finds the last check already at 60 and is
            // refused. A hash before the first run has to name tick 0.
            if (!readCheck(words, check) || check.tick != ticks ||
                (!replay.checks.empty() && replay.checks.back().tick >= check.tick)) {
                return garbage(fault);
            }
            replay.checks.push_back(check);
        } else if (kind == "end") {
            if (!readCheck(words, replay.end) || replay.end.tick != ticks) {
                return garbage(fault);
            }
            // Nothing may follow the end line: even an empty line is refused, and the fault names
            // that extra line, as nextLine has just counted it.
            if (nextLine(line, complete)) {
                return garbage(fault);
            }
            replay.runs.shrink_to_fit();
            replay.checks.shrink_to_fit();
            return replay;
        } else {
            return garbage(fault);
        }
    }
}
