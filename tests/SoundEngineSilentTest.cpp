// Sound engines on a machine without an audio device: silent, quiet, and keeping time.

#include "TempDir.h"
#include "ToneFile.h"

#include "platform/SoundEngine.h"
#include "platform/irrKlang.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

// Sends standard output and standard error into a file while alive.
class ConsoleCapture {
  public:
    explicit ConsoleCapture(const std::string& path) : path(path) {
        std::fflush(stdout);
        std::fflush(stderr);
        savedOut = dup(STDOUT_FILENO);
        savedErr = dup(STDERR_FILENO);
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    // Restores the console and returns everything printed meanwhile.
    std::string finish() {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(savedOut, STDOUT_FILENO);
        dup2(savedErr, STDERR_FILENO);
        close(savedOut);
        close(savedErr);
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    std::string path;
    int savedOut = -1;
    int savedErr = -1;
};

void play(irrklang::ISoundEngine* engine, const std::string& file, bool looped) {
    engine->play2D(file.c_str(), looped, false, false, irrklang::ESM_AUTO_DETECT, false);
}

} // namespace

TEST(SoundEngineSilentTest,
     WithoutAudioDevicePlaysSilentlyForTheSoundsLengthAndPrintsOnlyOurLines) {
    TempDir folder;
    // ALSA with no configuration knows no device, whatever this machine has.
    folder.write("no-devices.conf", "");
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", (folder.path / "no-devices.conf").c_str(), 1);
    unsetenv("ALSOFT_LOGLEVEL");
    const std::string shortSound = (folder.path / "short.wav").string();
    const std::string loop = (folder.path / "loop.mp3").string();
    const std::string broken = (folder.path / "broken.mp3").string();
    // The silent engine keeps time by the wall clock: each check below stands well clear of
    // the short sound's end, however late a loaded machine wakes the test.
    writeToneFile(shortSound, 440.0, 1.0);
    writeToneFile(loop, 660.0, 0.1, true);
    folder.write("broken.mp3", std::string(3000, 'x'));

    ConsoleCapture console((folder.path / "console.txt").string());
    irrklang::ISoundEngine* engine = irrklang::createIrrKlangDevice(
        irrklang::ESOD_AUTO_DETECT, 61, nullptr, irrklang::kLayerVersion);
    const auto start = std::chrono::steady_clock::now();
    const auto at = [&start](double seconds) {
        std::this_thread::sleep_until(start +
                                      std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
    };
    const bool created = engine != nullptr;
    const bool audible = created && dynamic_cast<irrklang::SoundEngine*>(engine)->isAudible();
    std::vector<bool> playing;
    if (created) {
        play(engine, shortSound, false);
        play(engine, loop, true);
        play(engine, broken, false);
        engine->setSoundVolume(0.5f);
        playing.push_back(engine->isCurrentlyPlaying(shortSound.c_str()));
        playing.push_back(engine->isCurrentlyPlaying(broken.c_str()));
        at(0.1);
        playing.push_back(engine->isCurrentlyPlaying(shortSound.c_str()));
        at(1.6);
        playing.push_back(engine->isCurrentlyPlaying(shortSound.c_str()));
        playing.push_back(engine->isCurrentlyPlaying(loop.c_str()));
        engine->stopAllSounds();
        playing.push_back(engine->isCurrentlyPlaying(loop.c_str()));
        EXPECT_FLOAT_EQ(engine->getSoundVolume(), 0.5f);
        EXPECT_TRUE(engine->drop());
    }
    const std::string printed = console.finish();

    ASSERT_TRUE(created) << "a machine without sound still gets an engine";
    EXPECT_FALSE(audible);
    EXPECT_EQ(playing, (std::vector<bool>{true, false, true, false, true, false}));
    // Nothing from the sound libraries; only our own line for the file it could not read.
    EXPECT_EQ(printed, "Error: Could not read sound file " + broken + "\n");
}
