// Times the sound layer's costs that fall inside a frame: creating the two engines at start,
// the first play of a file (it is decoded then, once per engine), a later play of the same
// file, and asking "is playing" with many sounds held. Prints figures; asserts nothing.
//
// Usage: sound_benchmark [seconds of sound per file] (default 30). Uses the game's Media
// files when the working directory has them, otherwise writes tones of that length.

#include "platform/SoundEngine.h"
#include "platform/irrKlang.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sndfile.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 44100;
constexpr int kHeldSounds = 50;
constexpr int kQuestions = 10000;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Writes a stereo tone of `seconds` as WAV or MP3.
void writeTone(const std::string& path, double seconds, bool mp3) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format =
        mp3 ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::printf("cannot write %s\n", path.c_str());
        std::exit(1);
    }
    std::vector<float> samples(static_cast<size_t>(seconds * kRate) * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.3f * static_cast<float>(std::sin(i * 0.03));
    }
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / 2));
    sf_close(file);
}

void play(irrklang::ISoundEngine* engine, const std::string& file) {
    engine->play2D(file.c_str(), false, false, false, irrklang::ESM_AUTO_DETECT, false);
}

// First play (decode and upload), then a second play of the same file.
void timePlays(irrklang::ISoundEngine* engine, const std::string& file) {
    auto start = Clock::now();
    play(engine, file);
    const double first = millisecondsSince(start);
    start = Clock::now();
    play(engine, file);
    const double again = millisecondsSince(start);
    std::printf("%-28s %8.1f KiB  first play %7.2f ms  again %6.3f ms\n",
                fs::path(file).filename().c_str(), fs::file_size(file) / 1024.0, first, again);
    engine->stopAllSounds();
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    std::vector<std::string> files;
    if (fs::is_directory("Media")) {
        for (const auto& entry : fs::directory_iterator("Media")) {
            files.push_back(entry.path().string());
        }
    }
    const fs::path folder = fs::temp_directory_path() / "lidorra-sound-benchmark";
    if (files.empty()) {
        fs::create_directories(folder);
        files = {(folder / "tone.wav").string(), (folder / "tone.mp3").string()};
        writeTone(files[0], seconds, false);
        writeTone(files[1], seconds, true);
        std::printf("no Media folder here: %.0f s stereo tones\n", seconds);
    }

    auto start = Clock::now();
    irrklang::ISoundEngine* music = irrklang::createIrrKlangDevice(
        irrklang::ESOD_AUTO_DETECT, 61, nullptr, irrklang::kLayerVersion);
    irrklang::ISoundEngine* effects = irrklang::createIrrKlangDevice(
        irrklang::ESOD_AUTO_DETECT, 61, nullptr, irrklang::kLayerVersion);
    std::printf("two engines created in %.2f ms (%s)\n", millisecondsSince(start),
                dynamic_cast<irrklang::SoundEngine*>(effects)->isAudible() ? "audio device"
                                                                           : "silent");
    for (const std::string& file : files) {
        timePlays(effects, file);
    }

    for (int i = 0; i < kHeldSounds; ++i) {
        play(effects, files[0]);
    }
    start = Clock::now();
    int playing = 0;
    for (int i = 0; i < kQuestions; ++i) {
        playing += effects->isCurrentlyPlaying(files[0].c_str()) ? 1 : 0;
    }
    std::printf("is playing, %d sounds held: %.2f us per question (%d true)\n", kHeldSounds,
                millisecondsSince(start) * 1000.0 / kQuestions, playing);

    start = Clock::now();
    music->drop();
    effects->drop();
    std::printf("both engines released in %.2f ms\n", millisecondsSince(start));
    fs::remove_all(folder);
    return 0;
}
