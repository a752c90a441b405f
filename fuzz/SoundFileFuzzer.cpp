// Fuzzes the sound files the game plays: each input is written as a file and played on a
// sound engine of its own, which decodes it through libsndfile (DecodedSound::decode), uploads
// it to an OpenAL buffer and starts a source, as the game's sound handler does. OpenAL runs on
// its null device, so nothing is heard and no audio hardware is needed.

#include "platform/irrKlang.h"

#include "FuzzInput.h"
#include "TempDir.h"

#include <cstdint>
#include <cstdlib>

namespace {

irrklang::ISoundEngine* createEngine() {
    return irrklang::createIrrKlangDevice(irrklang::ESOD_AUTO_DETECT, 0, nullptr,
                                          irrklang::kLayerVersion);
}

// Holds the audio output open between inputs (the last engine to go closes it).
irrklang::ISoundEngine* keeper = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    keeper = createEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempDir folder;
    const std::string file = (folder.path / "sound").string();
    fuzz::writeFile(file, data, size);
    irrklang::ISoundEngine* engine = createEngine();
    engine->play2D(file.c_str());
    engine->isCurrentlyPlaying(file.c_str());
    engine->stopAllSounds();
    engine->drop();
    return 0;
}
