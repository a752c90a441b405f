#include "app/ReplayOptions.h"

#include "platform/ShownText.h"

#include <cstring>

namespace {

// A word of the command line that names an option: it begins with two dashes. Words with one
// dash belong to the window's arguments ("-f"), as do numbers ("-5" is a width, if a bad one).
bool isOption(const char* word) {
    return std::strncmp(word, "--", 2) == 0;
}

} // namespace

ReplayOptions ReplayOptions::parse(int argc, const char* const* argv) {
    ReplayOptions options;
    std::string unknown;  // the first option that is none of ours
    std::string lacking;  // the first option given without its file
    std::string repeated; // the first option given twice
    bool recordGiven = false;
    bool replayGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool record = argument == "--record";
        if (record || argument == "--replay") {
            bool& given = record ? recordGiven : replayGiven;
            if (given && repeated.empty()) {
                repeated = argument;
            }
            given = true;
            // A file name that reads as an option is the next option, not a name:
            // `--record --replay FILE` records nothing into a file called "--replay".
            if (i + 1 >= argc || argv[i + 1][0] == '\0' || isOption(argv[i + 1])) {
                if (lacking.empty()) {
                    lacking = argument;
                }
                continue;
            }
            (record ? options.record : options.replay) = argv[++i];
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
    // The first fault in this order is the one named: what the player typed wrong before how
    // the options combine.
    if (!unknown.empty()) {
        options.fault = "Unknown option " +
                        platform::shownText(unknown, platform::kShownWordLength) +
                        " (lidorra --help lists the options)";
    } else if (recordGiven && replayGiven) {
        options.fault = "--record and --replay cannot be used together";
    } else if (!repeated.empty()) {
        options.fault = repeated + " is given twice";
    } else if (!lacking.empty()) {
        options.fault = lacking + " needs a file name";
    } else if (options.fast && options.replay.empty()) {
        options.fault = "--fast plays a replay: use it with --replay FILE";
    }
    return options;
}
