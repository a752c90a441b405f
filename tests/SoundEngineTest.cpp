// The sound engines as heard: OpenAL Soft mixes into a WAV file that the tests analyse.

#include "MixedOutput.h"
#include "TempDir.h"
#include "ToneFile.h"

#include "platform/SoundEngine.h"
#include "platform/irrKlang.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Tone levels in the mix: a fixture tone at full volume is heard at about 0.48 (0.4 in
// amplitude, both channels summed); silence stays below kSilence.
constexpr double kHeard = 0.2;
constexpr double kSilence = 0.02;
// Moments are read off the device's clock, the position in the mix where a change made now
// is heard; a few mixing periods after it the change has surely taken effect.
constexpr double kSettle = 0.03;

constexpr double kLowTone = 440.0;
constexpr double kHighTone = 1100.0;

class SoundEngineTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { MixedOutput::routeToFile(); }

    // A fresh engine on the default output.
    static irrklang::ISoundEngine* createEngine() {
        return irrklang::createIrrKlangDevice(irrklang::ESOD_AUTO_DETECT, 0, nullptr,
                                              irrklang::kLayerVersion);
    }
    // Where in the mix we are now.
    static double now() { return MixedOutput::clock(); }
    static void wait(double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    // Plays a file the way the game does: not paused, not tracked, no effects.
    static void play(irrklang::ISoundEngine* engine, const std::string& file, bool looped) {
        engine->play2D(file.c_str(), looped, false, false, irrklang::ESM_AUTO_DETECT, false);
    }
    // Writes a tone fixture into the test's folder and returns its path.
    std::string tone(const std::string& name, double frequency, double seconds,
                     bool mp3 = false) const {
        std::string path = (folder.path / name).string();
        writeToneFile(path, frequency, seconds, mp3);
        return path;
    }

    TempDir folder;
};

} // namespace

TEST_F(SoundEngineTest, PlaysWavAndMp3FilesAndMixesThem) {
    const double length = 0.4;
    const std::string low = tone("low.wav", kLowTone, length);
    const std::string high = tone("high.mp3", kHighTone, length, true);
    irrklang::ISoundEngine* engine = createEngine();
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(dynamic_cast<irrklang::SoundEngine*>(engine)->isAudible());

    wait(0.1);
    const double lowStart = now();
    play(engine, low, false);
    wait(0.2);
    const double highStart = now();
    play(engine, high, false);
    wait(length + 0.2);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    const double lowEnd = lowStart + length;
    const double highEnd = highStart + length;
    EXPECT_LT(mix.toneLevel(kLowTone, 0.0, lowStart), kSilence);
    EXPECT_GT(mix.toneLevel(kLowTone, lowStart + kSettle, highStart), kHeard);
    EXPECT_LT(mix.toneLevel(kHighTone, lowStart + kSettle, highStart), kSilence);
    // Both at once.
    EXPECT_GT(mix.toneLevel(kLowTone, highStart + kSettle, lowEnd), kHeard);
    EXPECT_GT(mix.toneLevel(kHighTone, highStart + kSettle, lowEnd), kHeard);
    // Each played once.
    EXPECT_LT(mix.toneLevel(kLowTone, lowEnd + kSettle, mix.seconds()), kSilence);
    EXPECT_GT(mix.toneLevel(kHighTone, lowEnd + kSettle, highEnd), kHeard);
    EXPECT_LT(mix.toneLevel(kHighTone, highEnd + kSettle, mix.seconds()), kSilence);
}

TEST_F(SoundEngineTest, LoopedFileGoesOnPastItsLengthUntilStopped) {
    const double length = 0.15;
    const std::string loop = tone("loop.wav", kLowTone, length);
    irrklang::ISoundEngine* engine = createEngine();

    const double loopStart = now();
    play(engine, loop, true);
    wait(4 * length);
    EXPECT_TRUE(engine->isCurrentlyPlaying(loop.c_str()));
    const double stop = now();
    engine->stopAllSounds();
    EXPECT_FALSE(engine->isCurrentlyPlaying(loop.c_str()));
    wait(0.2);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_GT(mix.toneLevel(kLowTone, loopStart + length + kSettle, stop), kHeard);
    EXPECT_LT(mix.toneLevel(kLowTone, stop + kSettle, mix.seconds()), kSilence);
}

TEST_F(SoundEngineTest, VolumeAppliesAtOnceToWhatIsPlaying) {
    const std::string loop = tone("loop.wav", kLowTone, 0.25);
    irrklang::ISoundEngine* engine = createEngine();
    EXPECT_FLOAT_EQ(engine->getSoundVolume(), 1.0f);

    const double loopStart = now();
    play(engine, loop, true);
    wait(0.2);
    const double silenced = now();
    engine->setSoundVolume(0.0f);
    wait(0.2);
    const double restored = now();
    engine->setSoundVolume(1.0f);
    wait(0.2);
    const double quarter = now();
    engine->setSoundVolume(0.25f);
    wait(0.2);
    const double end = now();
    EXPECT_FLOAT_EQ(engine->getSoundVolume(), 0.25f);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    const double full = mix.toneLevel(kLowTone, loopStart + kSettle, silenced);
    EXPECT_GT(full, kHeard);
    EXPECT_LT(mix.toneLevel(kLowTone, silenced + kSettle, restored), kSilence);
    EXPECT_NEAR(mix.toneLevel(kLowTone, restored + kSettle, quarter), full, 0.1 * full);
    EXPECT_NEAR(mix.toneLevel(kLowTone, quarter + kSettle, end), 0.25 * full, 0.05 * full);
}

TEST_F(SoundEngineTest, IsPlayingExactlyWhileASoundOfThatNamePlays) {
    tone("sounds/short.wav", kLowTone, 0.2);
    tone("sounds/other.wav", kHighTone, 0.2);
    // The game names its files with backslashes, relative to the working directory.
    const std::filesystem::path workingDirectory = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);
    irrklang::ISoundEngine* engine = createEngine();
    const char* shortSound = "sounds\\short.wav";

    EXPECT_FALSE(engine->isCurrentlyPlaying(shortSound));
    play(engine, shortSound, false);
    EXPECT_TRUE(engine->isCurrentlyPlaying(shortSound));
    EXPECT_TRUE(engine->isCurrentlyPlaying("sounds/short.wav")) << "the same file";
    EXPECT_FALSE(engine->isCurrentlyPlaying("sounds\\other.wav"));
    // A second start while the first still plays: playing until the later one ends.
    wait(0.1);
    play(engine, shortSound, false);
    wait(0.15);
    EXPECT_TRUE(engine->isCurrentlyPlaying(shortSound));
    wait(0.2);
    EXPECT_FALSE(engine->isCurrentlyPlaying(shortSound));
    EXPECT_EQ(dynamic_cast<irrklang::SoundEngine*>(engine)->soundsHeld(), 0u);
    engine->drop();
    std::filesystem::current_path(workingDirectory);
}

TEST_F(SoundEngineTest, MissingOrBrokenFilesPlayNothing) {
    const std::string good = tone("good.wav", kLowTone, 0.2);
    struct Case {
        std::string name;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"text.wav", "not a sound at all\n"},
        {"text.mp3", std::string(2000, 'x')},
        {"empty.wav", ""},
        {"header-only.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16)},
        {"zeros.mp3", std::string(5000, '\0')},
    };
    std::vector<std::string> files = {(folder.path / "missing.wav").string()};
    for (const Case& c : cases) {
        folder.write(c.name, c.content);
        files.push_back((folder.path / c.name).string());
    }
    irrklang::ISoundEngine* engine = createEngine();
    irrklang::ISoundEngine* second = createEngine();
    ::testing::internal::CaptureStdout();
    for (const std::string& file : files) {
        play(engine, file, false);
        play(engine, file, true);
        play(second, file, false);
    }
    second->drop();
    for (const std::string& file : files) {
        EXPECT_FALSE(engine->isCurrentlyPlaying(file.c_str())) << file;
    }
    // Each file named once, however often and by however many engines it is played.
    std::string named;
    for (const std::string& file : files) {
        named += "Error: Could not read sound file " + file + "\n";
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), named);
    wait(0.2);
    // The engine still plays what it can.
    const double goodStart = now();
    play(engine, good, false);
    EXPECT_TRUE(engine->isCurrentlyPlaying(good.c_str()));
    wait(0.3);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_LT(mix.toneLevel(kLowTone, 0.0, goodStart), kSilence);
    EXPECT_GT(mix.toneLevel(kLowTone, goodStart + kSettle, goodStart + 0.2), kHeard);
}

TEST_F(SoundEngineTest, FinishedSoundsLetGoOfTheirSources) {
    const std::string blip = tone("blip.wav", kHighTone, 0.05);
    const std::string low = tone("low.wav", kLowTone, 0.2);
    irrklang::ISoundEngine* engine = createEngine();
    auto* soundEngine = dynamic_cast<irrklang::SoundEngine*>(engine);
    // More sounds at once than the device has sources, several times over: the ones left
    // out are simply not heard, and every finished one is let go.
    constexpr int kRounds = 3;
    constexpr int kSoundsPerRound = 300;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kSoundsPerRound; ++i) {
            play(engine, blip, false);
        }
        EXPECT_GT(soundEngine->soundsHeld(), 0u);
        EXPECT_LE(soundEngine->soundsHeld(), static_cast<size_t>(kSoundsPerRound));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        EXPECT_FALSE(engine->isCurrentlyPlaying(blip.c_str()));
        EXPECT_EQ(soundEngine->soundsHeld(), 0u) << "round " << round;
    }
    const double lowStart = now();
    play(engine, low, false);
    wait(0.3);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_GT(mix.toneLevel(kLowTone, lowStart + kSettle, lowStart + 0.2), kHeard);
}

TEST_F(SoundEngineTest, LastReleaseDestroysTheEngineAndTheLastEngineClosesTheOutput) {
    irrklang::ISoundEngine* first = createEngine();
    irrklang::ISoundEngine* second = createEngine();
    first->grab();
    EXPECT_EQ(first->getReferenceCount(), 2);
    EXPECT_FALSE(first->drop());
    EXPECT_EQ(first->getReferenceCount(), 1);

    // The output records while any engine is alive, and stops with the last.
    const auto mixSize = [] { return std::filesystem::file_size(MixedOutput::filePath()); };
    const auto sizeGrowsWithin = [&mixSize](int milliseconds) {
        const auto before = mixSize();
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return mixSize() > before;
    };
    EXPECT_TRUE(sizeGrowsWithin(200));
    EXPECT_TRUE(first->drop());
    EXPECT_TRUE(sizeGrowsWithin(200)) << "the second engine still uses the output";
    EXPECT_TRUE(second->drop());
    EXPECT_FALSE(sizeGrowsWithin(200));
    EXPECT_GT(MixedOutput::read().seconds(), 0.3);
}

TEST(SoundEngineFactoryTest, GivesNoEngineForAnUnknownDriverOrVersion) {
    struct Case {
        irrklang::E_SOUND_OUTPUT_DRIVER driver;
        const char* version;
    };
    const std::vector<Case> cases = {
        {irrklang::E_SOUND_OUTPUT_DRIVER(3), "1.5.0"},
        {irrklang::ESOD_AUTO_DETECT, "1.4.3"},
        {irrklang::ESOD_AUTO_DETECT, ""},
        {irrklang::ESOD_AUTO_DETECT, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(irrklang::createIrrKlangDevice(c.driver, 61, nullptr, c.version), nullptr)
            << c.driver << " " << (c.version ? c.version : "null");
    }
}

TEST_F(SoundEngineTest, APreloadedFileSoundsTheSameAndAProblemIsNamedOnlyWhenPlayed) {
    const std::string music = tone("music.wav", kHighTone, 0.3);
    const std::string missing = (folder.path / "missing.wav").string();
    irrklang::ISoundEngine* engine = createEngine();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    for (const std::string& file : {music, missing, music}) {
        engine->preload(file.c_str()); // the second preload of a file changes nothing
    }
    engine->preload(nullptr);
    wait(0.1); // the decoder has long finished
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    ::testing::internal::CaptureStdout();
    const double start = now();
    play(engine, music, false);
    EXPECT_TRUE(engine->isCurrentlyPlaying(music.c_str()));
    play(engine, missing, false);
    EXPECT_FALSE(engine->isCurrentlyPlaying(missing.c_str()));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Error: Could not read sound file " + missing + "\n");
    wait(0.4);
    // A preload right before the play waits for its decoder, and a preload after it is the
    // clip already kept.
    const std::string second = tone("second.wav", kLowTone, 0.2);
    engine->preload(second.c_str());
    const double secondStart = now();
    play(engine, second, false);
    engine->preload(second.c_str());
    EXPECT_TRUE(engine->isCurrentlyPlaying(second.c_str()));
    wait(0.3);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_GT(mix.toneLevel(kHighTone, start + kSettle, start + 0.25), kHeard);
    EXPECT_LT(mix.toneLevel(kHighTone, start + 0.3 + kSettle, secondStart), kSilence);
    EXPECT_GT(mix.toneLevel(kLowTone, secondStart + kSettle, secondStart + 0.15), kHeard);
}
