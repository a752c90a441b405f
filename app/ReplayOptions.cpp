#include "app/ReplayOptions.h"

#include "platform/ShownText.h"

#include <cstring>
#include <iterator>

namespace {

// A word of the command line that names an option: it begins with two dashes. Words with one
// dash belong to the window's arguments ("-f"), as do numbers ("-5" is a width, if a bad one).
bool isOption(const char* word) {
    return std::strncmp(word, "--", 2) == 0;
}

// An option that takes a value, where the value goes and what the value is called.
struct ValueOption {
    const char* name;
    std::string ReplayOptions::*value;
    const char* what;
};

const ValueOption kValueOptions[] = {
    {"--record", &ReplayOptions::record, "a file name"},
    {"--replay", &ReplayOptions::replay, "a file name or a run's link"},
    {"--ghost", &ReplayOptions::ghost, "a file name or a run's link"},
    {"--share", &ReplayOptions::share, "a file name"},
    {"--page", &ReplayOptions::page, "the page's address"},
};

} // namespace

ReplayOptions ReplayOptions::parse(int argc, const char* const* argv) {
    ReplayOptions options;
    std::string unknown;  // the first option that is none of ours
    std::string lacking;  // the first option given without its value, and what it lacks
    std::string repeated; // the first option given twice
    bool given[std::size(kValueOptions)] = {};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : kValueOptions) {
            if (argument == candidate.name) {
                option = &candidate;
            }
        }
        if (option != nullptr) {
            bool& seen = given[option - kValueOptions];
            if (seen && repeated.empty()) {
                repeated = argument;
            }
            seen = true;
            // A value that reads as an option is the next option, not a value:
            // `--record --replay FILE` records nothing into a file called "--replay".
            if (i + 1 >= argc || argv[i + 1][0] == '\0' || isOption(argv[i + 1])) {
                if (lacking.empty()) {
                    lacking = argument + " needs " + option->what;
                }
                continue;
            }
            options.*(option->value) = argv[++i];
        } else if (argument == "--fast") {
            options.fast = true;
        } else if (isOption(argv[i]) && argument != "--help" && argument != "--version") {
            if (unknown.empty()) {
                unknown = argument;
            }
        } else {
            options.rest.push_back(argv[i]);
        }
    }
    options.rest.insert(options.rest.begin(), argc > 0 ? argv[0] : "lidorra");
    const bool recordGiven = given[0];
    const bool replayGiven = given[1];
    const bool ghostGiven = given[2];
    const bool shareGiven = given[3];
    const bool pageGiven = given[4];
    // The first fault in this order is the one named: what the player typed wrong before how
    // the options combine.
    if (!unknown.empty()) {
        options.fault = "Unknown option " +
                        platform::shownText(unknown, platform::kShownWordLength) +
                        " (lidorra --help lists the options)";
    } else if (shareGiven && (recordGiven || replayGiven || ghostGiven || options.fast)) {
        options.fault = "--share prints a run's link and plays nothing: use it alone";
    } else if (recordGiven && replayGiven) {
        options.fault = "--record and --replay cannot be used together";
    } else if (ghostGiven && replayGiven) {
        options.fault = "--ghost races a run in a game of yours: it cannot be used with --replay";
    } else if (!repeated.empty()) {
        options.fault = repeated + " is given twice";
    } else if (!lacking.empty()) {
        options.fault = lacking;
    } else if (options.fast && options.replay.empty()) {
        options.fault = "--fast plays a replay: use it with --replay FILE";
    } else if (pageGiven && !shareGiven) {
        options.fault = "--page names the page of a shared run: use it with --share FILE";
    }
    return options;
}
