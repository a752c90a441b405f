// Fuzzes the best-run file: each input is read as the game reads it at start (BestRun: the
// safe read, the replay's parse, a run of no tick refused) and checked for the version and
// tick rate the ghost needs.

#include "platform/Report.h"
#include "replay/BestRun.h"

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
    const std::string file = (folder.path / "best-run.replay").string();
    fuzz::writeFile(file, data, size);
    BestRun kept(file, true);
    kept.refuseUnlike("1.0.0", 60);
    return 0;
}
