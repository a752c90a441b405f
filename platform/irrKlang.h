#pragma once

// The game's sound layer: sound engines on OpenAL Soft, with files decoded by libsndfile.

#include "platform/ISoundEngine.h"

namespace irrklang {

// Where an engine sends its sound. 0: the system's default output, or silence when the
// machine has no audio device. The fixed underlying type makes every int a value of the
// type, so an unknown driver a caller passes can be refused; without it only 0 and 1 are
// values, and holding any other is undefined.
enum E_SOUND_OUTPUT_DRIVER : int { ESOD_AUTO_DETECT = 0 };

// The version text a caller must pass to createIrrKlangDevice.
constexpr const char* kLayerVersion = "1.5.0";

// Creates a sound engine at volume 1 with one holder, the caller, who releases it with
// drop(). `options` is accepted for the call's shape and changes nothing; `deviceName` is
// accepted for the same reason (the engine always uses the default output). Returns null
// for an unknown driver value or a version text other than kLayerVersion. On a machine
// without an audio device the engine plays silently: sounds still last as long as they
// would be heard, and nothing is printed.
ISoundEngine* createIrrKlangDevice(E_SOUND_OUTPUT_DRIVER driver, int options,
                                   const char* deviceName, const char* version);

} // namespace irrklang
