#include "platform/SoundOutput.h"

#include <cstdlib>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace irrklang {

namespace {

#ifndef __EMSCRIPTEN__
// ALSA's error handler type: file, line, function, error code, printf-style message.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// OpenAL Soft reports a failed device on standard error, and ALSA, which it loads,
// prints its own lines when the machine has no sound card. A game without a sound device
// simply plays silently, so both are told to keep quiet before the first device is opened.
// OpenAL Soft reads its log level once, at its first use; an explicit ALSOFT_LOGLEVEL wins.
// A browser page plays through Web Audio, with neither of them.
void quietAudioLibraries() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
#ifndef __EMSCRIPTEN__
    // Kept loaded for the whole run: the handler must stay in place while OpenAL uses ALSA.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa != nullptr) {
        auto setHandler =
            reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (setHandler != nullptr) {
            setHandler(ignoreAlsaError);
        }
    }
#endif
}

} // namespace

std::shared_ptr<SoundOutput> SoundOutput::acquire() {
    static std::weak_ptr<SoundOutput> shared;
    std::shared_ptr<SoundOutput> output = shared.lock();
    if (output) {
        return output;
    }
    quietAudioLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return nullptr;
    }
    output.reset(new SoundOutput(device));
    shared = output;
    return output;
}

SoundOutput::SoundOutput(ALCdevice* openDevice) : device(openDevice) {}

SoundOutput::~SoundOutput() {
    alcCloseDevice(device);
}

} // namespace irrklang
