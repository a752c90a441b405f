/*
 * Turns the settings into "name = value" lines and back, and keeps them in a file that the player
 * and other running games may change as well. The table from entries() gives each plain entry its
 * reader and writer; the keys are handled apart because they are valid only as a set. load() reads
 * the file and hands its text to parse(), while save() takes the folder's lock, reads the file
 * again, merges through mergedOver() and replaces it. Merging and comparing both work on the
 * output of text(), so an entry added to the table takes part in them without further code.
 */
#include "settings/Settings.h"

#include "platform/FolderLock.h"
#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"
#include "platform/Report.h"
#include "platform/ShownText.h"
#include "platform/UserFolder.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace {

const char* const kSettingsFileName = "settings.ini";

// Each line must start with '#', which makes parse() and changedLines() skip it. The header comes
// only from text(); merging into a file that has content does not add it again.
const char* const kHeader = "# Lidorra with Sir Pelluric: settings, one \"name = value\" a line.\n"
                            "# The game writes this file when its settings screen (O) closes.\n"
                            "# An entry it cannot read keeps its default; a missing one too.\n";

// The '\r' is stripped too, so a file with CRLF line ends reads the same: "yes\r" gives "yes".
// Text of nothing but blanks gives an empty string.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A whole decimal number within [lowest, highest], nothing else on the value.
bool readNumber(const std::string& value, int lowest, int highest, int& number) {
    // Nine digits at most keep the value at 999999999 or below, which fits a 32-bit int, so atoi()
    // cannot overflow. A sign is refused like any other non-digit, while leading zeros pass:
    // "0100" is 100. `number` changes only on success.
    if (value.empty() || value.size() > 9 ||
        value.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const int read = std::atoi(value.c_str());
    if (read < lowest || read > highest) {
        return false;
    }
    number = read;
    return true;
}

// One of two words.
bool readChoice(const std::string& value, const char* no, const char* yes, bool& choice) {
    // The match is exact, so "Yes" is refused where "yes" is expected, and `choice` then keeps its
    // value.
    if (value == no || value == yes) {
        choice = value == yes;
        return true;
    }
    return false;
}

// "width x height", with or without blanks around the x.
bool readSize(const std::string& value, int& width, int& height) {
    const std::size_t x = value.find('x');
    if (x == std::string::npos) {
        return false;
    }
    // Both sides are read into locals first, so a bad height cannot leave a new width beside the
    // old height. "1024 x 768" splits at the first x and each half is trimmed; "1024x768x2" fails
    // because "768x2" is not a number.
    int w = 0;
    int h = 0;
    if (!readNumber(trimmed(value.substr(0, x)), Settings::kSmallestWidth, Settings::kLargestSide,
                    w) ||
        !readNumber(trimmed(value.substr(x + 1)), Settings::kSmallestHeight, Settings::kLargestSide,
                    h)) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

// An entry of the file: its name, how its value reads into the settings, how it is written.
struct Entry {
    const char* name;
    // Returns false and leaves the settings as they were when the value does not fit, which is how
    // a bad entry keeps its default. What `write` produces must be accepted here, or a saved file
    // would not read back.
    std::function<bool(const std::string&, Settings&)> read;
    std::function<std::string(const Settings&)> write;
};

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

std::vector<Entry> entries() {
    // The order here is the order of the lines in text(). changedLines() compares two such texts
    // by position, so the list must come out the same on each call.
    std::vector<Entry> all = {
        {"window_mode",
         [](const std::string& v, Settings& s) {
             return readChoice(v, "window", "fullscreen", s.fullScreen);
         },
         [](const Settings& s) { return std::string(s.fullScreen ? "fullscreen" : "window"); }},
        {"window_size",
         [](const std::string& v, Settings& s) {
             return readSize(v, s.windowWidth, s.windowHeight);
         },
         [](const Settings& s) {
             return std::to_string(s.windowWidth) + "x" + std::to_string(s.windowHeight);
         }},
        {"mouse_speed",
         [](const std::string& v, Settings& s) {
             return readNumber(v, Settings::kSlowestMouse, Settings::kFastestMouse, s.mouseSpeed);
         },
         [](const Settings& s) { return std::to_string(s.mouseSpeed); }},
        {"invert_mouse",
         [](const std::string& v, Settings& s) {
             return readChoice(v, "no", "yes", s.invertMouse);
         },
         [](const Settings& s) { return yesNo(s.invertMouse); }},
        {"music_volume",
         [](const std::string& v, Settings& s) {
             return readNumber(v, 0, Settings::kLoudest, s.musicVolume);
         },
         [](const Settings& s) { return std::to_string(s.musicVolume); }},
        {"effects_volume",
         [](const std::string& v, Settings& s) {
             return readNumber(v, 0, Settings::kLoudest, s.effectsVolume);
         },
         [](const Settings& s) { return std::to_string(s.effectsVolume); }},
        {"sound",
         [](const std::string& v, Settings& s) { return readChoice(v, "off", "on", s.soundOn); },
         [](const Settings& s) { return std::string(s.soundOn ? "on" : "off"); }},
    };
    all.push_back({"mark_harmful_mice",
                   [](const std::string& v, Settings& s) {
                       return readChoice(v, "no", "yes", s.markHarmfulMice);
                   },
                   [](const Settings& s) { return yesNo(s.markHarmfulMice); }});
    all.push_back({"text_size",
                   [](const std::string& v, Settings& s) {
                       return readNumber(v, Settings::kSmallestText, Settings::kLargestText,
                                         s.textSize);
                   },
                   [](const Settings& s) { return std::to_string(s.textSize); }});
    return all;
}

// The names of the entries that could not be read, as the line about them shows them: each
// escaped and cut short, and only the first few of a file that is mostly damage.
std::string shownNames(const std::vector<std::string>& names) {
    constexpr std::size_t kShownNames = 8;
    std::string shown;
    for (std::size_t i = 0; i < names.size() && i < kShownNames; ++i) {
        shown += (i > 0 ? ", " : "") + platform::shownText(names[i], platform::kShownWordLength);
    }
    // Eleven names give the first eight, then " and 3 more".
    if (names.size() > kShownNames) {
        shown += " and " + std::to_string(names.size() - kShownNames) + " more";
    }
    return shown;
}

// Renames `file` to "<file>.unread-YYYYMMDD-HHMMSS" (a number added where that is taken);
// the new name, or an empty string when it could not be moved.
std::string keepAside(const std::string& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32] = "";
    // Without a local time the stamp stays empty and the name ends in ".unread-"; the numbering
    // below still keeps it apart from names already taken.
    if (localtime_r(&now, &local) != nullptr) {
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    }
    const std::string stem = file + ".unread-" + stamp;
    // Tries the plain stem first, then "-1" up to "-99", and gives up after that.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string aside = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
        struct stat status {};
        // Only ENOENT shows that a name is free; any other outcome moves on to the next number,
        // since rename() would silently replace a file already there. lstat() looks at the entry
        // itself, so a symbolic link that leads nowhere also counts as taken.
        if (::lstat(aside.c_str(), &status) == 0 || errno != ENOENT) {
            continue;
        }
        // Under the folder's lock: no game of ours takes the name between the look and here.
        if (std::rename(file.c_str(), aside.c_str()) == 0) {
            return aside;
        }
        // A failed rename ends the search; the other numbers are not tried.
        return "";
    }
    return "";
}

} // namespace

std::string Settings::defaultFile() {
    return platform::userFile("XDG_CONFIG_HOME", ".config", kSettingsFileName);
}

// The key entry named `name`, if it is one.
static std::optional<KeyBindings::Action> keyEntry(const std::string& name) {
    // Entry names must match exactly, case included, unlike the key names that keyCode() accepts
    // in any case.
    for (int a = 0; a < KeyBindings::kActionCount; ++a) {
        const auto action = static_cast<KeyBindings::Action>(a);
        if (name == KeyBindings::entryName(action)) {
            return action;
        }
    }
    return std::nullopt;
}

Settings::Parsed Settings::parse(const std::string& text) {
    Parsed parsed;
    Settings& settings = parsed.settings;
    const std::vector<Entry> known = entries();
    // The keys as the file gives them; whether they clash is known only at the end.
    std::array<int, KeyBindings::kActionCount> keys{};
    // Actions the file does not mention take part in the clash test with their defaults.
    for (int a = 0; a < KeyBindings::kActionCount; ++a) {
        keys[a] = KeyBindings::defaultKey(static_cast<KeyBindings::Action>(a));
    }
    // Marks the actions whose key came from a readable line, so that a clash is blamed only on
    // entries the file really has.
    std::array<bool, KeyBindings::kActionCount> keyGiven{};
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // When a name appears twice, the last readable value wins, because each line simply stores
    // over the one before.
    while (std::getline(lines, line)) {
        ++number;
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') {
            continue;
        }
        const std::size_t equals = content.find('=');
        const std::string name = trimmed(content.substr(0, equals));
        // This has to come before the value is cut out: without a '=' the position is npos, and
        // npos + 1 wraps to 0, which would make the whole line its own value.
        if (equals == std::string::npos || name.empty()) {
            parsed.problems.push_back("line " + std::to_string(number));
            continue;
        }
        // Only the first '=' separates, so "key_run = =" has the value "=", the name of the equals
        // key.
        const std::string value = trimmed(content.substr(equals + 1));
        if (const std::optional<KeyBindings::Action> action = keyEntry(name)) {
            const std::optional<int> key = KeyBindings::keyCode(value);
            if (key && !KeyBindings::reserved(*key)) {
                // Stored without looking at the other actions, so a file may swap two keys: Run on
                // Left is no clash once another line puts TurnLeft on Up.
                keys[*action] = *key;
                keyGiven[*action] = true;
            } else {
                parsed.problems.push_back(name);
            }
            continue;
        }
        const Entry* entry = nullptr;
        for (const Entry& candidate : known) {
            if (name == candidate.name) {
                entry = &candidate;
            }
        }
        // An unknown name and a value its reader refuses are reported alike, by the entry's name.
        if (entry == nullptr || !entry->read(value, settings)) {
            parsed.problems.push_back(name);
        }
    }
    // Keys two actions would share: those entries are named and every key keeps its default,
    // since a clash leaves no way to tell which of them the player meant.
    if (!settings.keys.assign(keys)) {
        // Only a clash can lead here, as each key in the array has a name and is not reserved. If
        // the file gives just "key_run = Left", Run and TurnLeft both hold Left, and key_run alone
        // is named because key_turn_left was not given. The break names an entry once even if it
        // clashes with several.
        for (int a = 0; a < KeyBindings::kActionCount; ++a) {
            for (int b = 0; b < KeyBindings::kActionCount; ++b) {
                if (a != b && keys[a] == keys[b] && keyGiven[a]) {
                    parsed.problems.push_back(
                        KeyBindings::entryName(static_cast<KeyBindings::Action>(a)));
                    break;
                }
            }
        }
    }
    return parsed;
}

std::string Settings::text() const {
    std::string text = kHeader;
    const auto line = [&text](const std::string& name, const std::string& value) {
        text += name + " = " + value + "\n";
    };
    const std::vector<Entry> known = entries();
    for (const Entry& entry : known) {
        line(entry.name, entry.write(*this));
        // The keys are not in the table, so their lines are hung on this entry. Renaming or
        // removing "sound" there without changing this test would drop every key line from the
        // file.
        if (std::string(entry.name) == "sound") {
            for (int a = 0; a < KeyBindings::kActionCount; ++a) {
                const auto action = static_cast<KeyBindings::Action>(a);
                line(KeyBindings::entryName(action), KeyBindings::keyName(keys.key(action)));
            }
        }
    }
    return text;
}

std::vector<std::pair<std::string, std::string>>
Settings::changedLines(const Settings* base) const {
    // Every entry as text() writes it, by name, in its order.
    const auto linesOf = [](const Settings& settings) {
        std::vector<std::pair<std::string, std::string>> lines;
        std::istringstream own(settings.text());
        std::string line;
        while (std::getline(own, line)) {
            const std::string content = trimmed(line);
            if (!content.empty() && content[0] != '#') {
                lines.emplace_back(trimmed(content.substr(0, content.find('='))), line);
            }
        }
        return lines;
    };
    std::vector<std::pair<std::string, std::string>> lines = linesOf(*this);
    if (base == nullptr) {
        return lines;
    }
    // The keys go together: one changed writes them all, so that the file never pairs a key of
    // this game with another game's key for a second action.
    const bool keysChanged = keys != base->keys;
    const std::vector<std::pair<std::string, std::string>> before = linesOf(*base);
    std::vector<std::pair<std::string, std::string>> changed;
    // Both lists come from text(), which writes the same entries in the same order for any
    // settings, so index i is the same entry in both. If only the music volume went from 100 to
    // 80, the result is the single line "music_volume = 80".
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool key = keyEntry(lines[i].first).has_value();
        if ((key && keysChanged) || (!key && lines[i] != before[i])) {
            changed.push_back(lines[i]);
        }
    }
    return changed;
}

std::string Settings::mergedOver(const std::string& previous, const Settings* base) const {
    // There is nothing to preserve, so the header and every entry are written, even those equal to
    // `base`.
    if (previous.empty()) {
        return text();
    }
    const std::vector<std::pair<std::string, std::string>> lines = changedLines(base);
    std::vector<bool> written(lines.size(), false);
    std::string merged;
    std::size_t start = 0;
    while (start < previous.size()) {
        const std::size_t end = previous.find('\n', start);
        const std::string line =
            previous.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A last line without a newline is still handled, and gains one when it is copied.
        start = end == std::string::npos ? previous.size() : end + 1;
        const std::string content = trimmed(line);
        const std::size_t equals = content.find('=');
        // lines.size() means that the line is none of the entries to write: a comment, an unknown
        // name, damage, or an entry unchanged since `base`. Such a line is copied as it stands.
        std::size_t entry = lines.size();
        if (!content.empty() && content[0] != '#' && equals != std::string::npos) {
            const std::string name = trimmed(content.substr(0, equals));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].first == name) {
                    entry = i;
                }
            }
        }
        // Each line with this name is replaced, not just the first. parse() lets the last one win,
        // so an old duplicate left further down would undo the new value.
        if (entry < lines.size()) {
            merged += lines[entry].second + "\n";
            written[entry] = true;
        } else {
            merged += line + "\n";
        }
    }
    // What remains are entries to write that the file did not have; they go at the end in the
    // order of text().
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!written[i]) {
            merged += lines[i].second + "\n";
        }
    }
    return merged;
}

std::string Settings::textOver(const std::string& previous) const {
    // With no base, every entry takes the value it has here. If the result is too large, the
    // fallback gives up the player's own lines to stay readable.
    const std::string merged = mergedOver(previous, nullptr);
    // A file the next start refuses as too large would lose everything.
    return merged.size() <= kLargestFile ? merged : text();
}

Settings Settings::load(const std::string& file) {
    if (file.empty()) {
        return Settings();
    }
    const platform::FileContents contents = platform::readRegularFile(file, kLargestFile);
    // A missing file is an ordinary state and gives the defaults without a report, unlike one that
    // is there but cannot be read.
    if (contents.problem == platform::FileProblem::Missing) {
        return Settings();
    }
    if (!contents) {
        platform::report("Settings file " + platform::shownPath(file) +
                             " cannot be read; the defaults are used",
                         platform::Stream::Error);
        return Settings();
    }
    Parsed parsed = parse(contents.bytes);
    if (!parsed.problems.empty()) {
        platform::report("Settings file " + platform::shownPath(file) + ": " +
                             shownNames(parsed.problems) +
                             " cannot be read; the defaults are used there",
                         platform::Stream::Error);
    }
    return parsed.settings;
}

bool Settings::save(const std::string& file, const Settings* base) const {
    if (file.empty()) {
        return false;
    }
    std::error_code ignored;
    // The folder is made before the lock, which is taken on it. The error code keeps a failure
    // from throwing.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    // Another game saving at the same moment waits: each merges into what the other wrote.
    const platform::FolderLock lock(file);
    // Written over what the file holds now: the player's comments and other lines, and what
    // another game changed since this one read the file, stay.
    const platform::FileContents previous = platform::readRegularFile(file, kLargestFile);
    // The file is read only once the lock is held; read earlier, it could miss a save made in
    // between, and that change would be overwritten.
    std::string bytes = previous ? mergedOver(previous.bytes, base) : text();
    // A missing file is not counted as unread, since there is nothing to move aside.
    const bool unread = !previous && previous.problem != platform::FileProblem::Missing;
    if (unread || bytes.size() > kLargestFile) {
        // Nothing of the player's is overwritten unread: the file is kept aside whole.
        const std::string aside = keepAside(file);
        if (aside.empty()) {
            platform::report("Settings cannot be kept in " + platform::shownPath(file) +
                                 ": the file there cannot be read, nor moved aside",
                             platform::Stream::Error);
            return false;
        }
        platform::report("Settings file " + platform::shownPath(file) +
                             (unread ? " could not be read" : " is too large to add to") +
                             "; it is kept as " + platform::shownPath(aside) +
                             " and a new one is written",
                         platform::Stream::Error);
        // `base` no longer matters: the old file has been moved away, so the new one must carry
        // every entry, not just the changed ones.
        bytes = text();
    }
    // An empty string means success. The lock is held until the function returns, so the reading,
    // merging and replacing count as one step for other games that take it.
    const std::string problem = platform::replaceFile(file, bytes);
    if (!problem.empty()) {
        platform::report("Settings cannot be kept in " + platform::shownPath(file) + ": " + problem,
                         platform::Stream::Error);
        return false;
    }
    return true;
}

bool Settings::operator==(const Settings& other) const {
    // Two settings are equal when they would be written alike, keys included. A new field that has
    // no entry in text() would be ignored here, and each call builds both texts.
    return text() == other.text();
}
