#include "app/ReplayOptions.h"

ReplayOptions ReplayOptions::parse(int argc, const char* const* argv) {
    ReplayOptions options;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool record = argument == "--record";
        if (i > 0 && (record || argument == "--replay")) {
            if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
                options.fault = argument + " needs a file name";
                return options;
            }
            (record ? options.record : options.replay) = argv[++i];
        } else if (i > 0 && argument == "--fast") {
            options.fast = true;
        } else {
            options.rest.push_back(argv[i]);
        }
    }
    if (!options.record.empty() && !options.replay.empty()) {
        options.fault = "--record and --replay cannot be used together";
    } else if (options.fast && options.replay.empty()) {
        options.fault = "--fast plays a replay: use it with --replay FILE";
    }
    return options;
}
