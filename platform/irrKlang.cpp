/*
 * Checks the driver and version, then builds an engine on the output that all engines share.
 */
#include "platform/irrKlang.h"

#include "platform/SoundEngine.h"
#include "platform/SoundOutput.h"

#include <cstring>

namespace irrklang {

ISoundEngine* createIrrKlangDevice(E_SOUND_OUTPUT_DRIVER driver, int /*options*/,
                                   const char* /*deviceName*/, const char* version) {
    if (driver != ESOD_AUTO_DETECT || version == nullptr ||
        std::strcmp(version, kLayerVersion) != 0) {
        return nullptr;
    }
    // acquire() gives null without a device, which the engine accepts.
    return new SoundEngine(SoundOutput::acquire());
}

} // namespace irrklang
