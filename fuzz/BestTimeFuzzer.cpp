// Fuzzes the best-time file: each input is read as the game reads it at start (BestTime: the
// safe read and the parse of its one number); a time it takes is one a game can leave, and
// shows as "Best: mm:ss".

#include "platform/Report.h"
#include "replay/BestTime.h"

#include "FuzzInput.h"
#include "TempDir.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    platform::captureReports([](platform::Stream, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempDir folder;
    const std::string file = (folder.path / "best-time").string();
    fuzz::writeFile(file, data, size);
    const BestTime kept(file);
    if (const std::optional<double> seconds = kept.best()) {
        constexpr double kLongestGame = 24.0 * 60.0 * 60.0; // as BestTime refuses longer ones
        if (!(*seconds >= 0.0 && *seconds <= kLongestGame) ||
            BestTime::text(*seconds).size() != std::string("Best: mm:ss").size()) {
            __builtin_trap();
        }
    }
    return 0;
}
