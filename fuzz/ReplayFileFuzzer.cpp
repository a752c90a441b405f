// Fuzzes the replay file's reader (ReplayFile::parse), which reads what --replay is given, the
// start screen's demo and the best run: files anyone can hand the game. A refusal must say why.

#include "replay/ReplayFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string fault;
    const std::optional<ReplayFile> replay = ReplayFile::parse(text, fault);
    if (!replay && fault.empty()) {
        __builtin_trap(); // refused without a line to name the fault in
    }
    return 0;
}
