// Fuzzes the settings file: each input is read as settings.ini is (Settings::load: the safe
// read, the parse and the line naming what could not be read), then saved over itself as the
// settings screen saves it (Settings::textOver). Whatever the file held, what is saved reads
// back as the same settings.

#include "platform/Report.h"
#include "settings/Settings.h"

#include "FuzzInput.h"
#include "TempDir.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // The lines about damaged entries are the point of many inputs, not news.
    platform::captureReports([](platform::Stream, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempDir folder;
    const std::string file = (folder.path / "settings.ini").string();
    fuzz::writeFile(file, data, size);
    const Settings loaded = Settings::load(file);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Settings parsed = Settings::parse(text).settings;
    if (size <= Settings::kLargestFile && parsed != loaded) {
        __builtin_trap(); // the file read otherwise than its text
    }
    if (Settings::parse(parsed.textOver(text)).settings != parsed) {
        __builtin_trap(); // saving over the file changed what it says
    }
    return 0;
}
