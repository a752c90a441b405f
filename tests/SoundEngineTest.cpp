// The sound engines as heard: OpenAL Soft mixes into a WAV file that the tests analyse.

#include "MixedOutput.h"
#include "TempDir.h"
#include "ToneFile.h"

#include "platform/SoundEngine.h"
#include "platform/irrKlang.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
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
    // Lets the mix run on by `seconds` from `from` (a point read off now()).
    static void mixOn(double from, double seconds) { MixedOutput::waitUntil(from + seconds); }
    // Plays a file the way the game does: not paused, not tracked, no effects.
    static void play(irrklang::ISoundEngine* engine, const std::string& file, bool looped) {
        engine->play2D(file.c_str(), looped, false, false, irrklang::ESM_AUTO_DETECT, false);
    }
    using Moment = MixedOutput::Moment;
    template <typename Change> static Moment at(Change change) { return MixedOutput::at(change); }
    static Moment started(irrklang::ISoundEngine* engine, const std::string& file, bool looped) {
        return at([&] { play(engine, file, looped); });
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
    const double length = 1.2;
    const std::string low = tone("low.wav", kLowTone, length);
    const std::string high = tone("high.mp3", kHighTone, length, true);
    irrklang::ISoundEngine* engine = createEngine();
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(dynamic_cast<irrklang::SoundEngine*>(engine)->isAudible());

    mixOn(now(), 0.1);
    const Moment lowStart = started(engine, low, false);
    mixOn(lowStart.after, 0.6);
    const Moment highStart = started(engine, high, false);
    mixOn(highStart.after, length + 0.3);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_LT(mix.toneLevel(kLowTone, 0.0, lowStart.before), kSilence);
    EXPECT_GT(mix.toneLevel(kLowTone, lowStart.after + kSettle, highStart.before), kHeard);
    EXPECT_LT(mix.toneLevel(kHighTone, lowStart.after + kSettle, highStart.before), kSilence);
    // Both at once.
    EXPECT_GT(mix.toneLevel(kLowTone, highStart.after + kSettle, lowStart.before + length), kHeard);
    EXPECT_GT(mix.toneLevel(kHighTone, highStart.after + kSettle, lowStart.before + length),
              kHeard);
    // Each played once.
    EXPECT_LT(mix.toneLevel(kLowTone, lowStart.after + length + kSettle, mix.seconds()), kSilence);
    EXPECT_GT(
        mix.toneLevel(kHighTone, lowStart.after + length + kSettle, highStart.before + length),
        kHeard);
    EXPECT_LT(mix.toneLevel(kHighTone, highStart.after + length + kSettle, mix.seconds()),
              kSilence);
}

TEST_F(SoundEngineTest, LoopedFileGoesOnPastItsLengthUntilStopped) {
    const double length = 0.15;
    const std::string loop = tone("loop.wav", kLowTone, length);
    irrklang::ISoundEngine* engine = createEngine();

    const Moment loopStart = started(engine, loop, true);
    mixOn(loopStart.after, 4 * length);
    EXPECT_TRUE(engine->isCurrentlyPlaying(loop.c_str()));
    const Moment stop = at([&] { engine->stopAllSounds(); });
    EXPECT_FALSE(engine->isCurrentlyPlaying(loop.c_str()));
    mixOn(stop.after, 0.2);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_GT(mix.toneLevel(kLowTone, loopStart.after + length + kSettle, stop.before), kHeard);
    EXPECT_LT(mix.toneLevel(kLowTone, stop.after + kSettle, mix.seconds()), kSilence);
}

TEST_F(SoundEngineTest, VolumeAppliesAtOnceToWhatIsPlaying) {
    const std::string loop = tone("loop.wav", kLowTone, 0.25);
    irrklang::ISoundEngine* engine = createEngine();
    EXPECT_FLOAT_EQ(engine->getSoundVolume(), 1.0f);

    const Moment loopStart = started(engine, loop, true);
    mixOn(loopStart.after, 0.3);
    const Moment silenced = at([&] { engine->setSoundVolume(0.0f); });
    mixOn(silenced.after, 0.3);
    const Moment restored = at([&] { engine->setSoundVolume(1.0f); });
    mixOn(restored.after, 0.3);
    const Moment quarter = at([&] { engine->setSoundVolume(0.25f); });
    mixOn(quarter.after, 0.3);
    const double end = now();
    EXPECT_FLOAT_EQ(engine->getSoundVolume(), 0.25f);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    const double full = mix.toneLevel(kLowTone, loopStart.after + kSettle, silenced.before);
    EXPECT_GT(full, kHeard);
    EXPECT_LT(mix.toneLevel(kLowTone, silenced.after + kSettle, restored.before), kSilence);
    EXPECT_NEAR(mix.toneLevel(kLowTone, restored.after + kSettle, quarter.before), full,
                0.1 * full);
    EXPECT_NEAR(mix.toneLevel(kLowTone, quarter.after + kSettle, end), 0.25 * full, 0.05 * full);
}

TEST_F(SoundEngineTest, IsPlayingExactlyWhileASoundOfThatNamePlays) {
    // Long enough that every check below stands half a second from the nearest end.
    const double length = 2.0;
    tone("sounds/short.wav", kLowTone, length);
    tone("sounds/other.wav", kHighTone, length);
    // The game names its files with backslashes, relative to the working directory.
    const std::filesystem::path workingDirectory = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);
    irrklang::ISoundEngine* engine = createEngine();
    const char* shortSound = "sounds\\short.wav";

    EXPECT_FALSE(engine->isCurrentlyPlaying(shortSound));
    const Moment first = started(engine, shortSound, false);
    EXPECT_TRUE(engine->isCurrentlyPlaying(shortSound));
    EXPECT_TRUE(engine->isCurrentlyPlaying("sounds/short.wav")) << "the same file";
    EXPECT_FALSE(engine->isCurrentlyPlaying("sounds\\other.wav"));
    // A second start while the first still plays: playing until the later one ends.
    mixOn(first.after, 1.0);
    const Moment second = started(engine, shortSound, false);
    mixOn(first.after, length + 0.5);
    EXPECT_TRUE(engine->isCurrentlyPlaying(shortSound)) << "the first has ended, not the second";
    mixOn(second.after, length + 0.5);
    EXPECT_FALSE(engine->isCurrentlyPlaying(shortSound));
    EXPECT_EQ(dynamic_cast<irrklang::SoundEngine*>(engine)->soundsHeld(), 0u);
    engine->drop();
    std::filesystem::current_path(workingDirectory);
}

TEST_F(SoundEngineTest, MissingOrBrokenFilesPlayNothing) {
    const std::string good = tone("good.wav", kLowTone, 0.6);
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
    // No regular files: a named pipe must not hold the engine, a device must not fill memory.
    ASSERT_EQ(mkfifo((folder.path / "pipe.wav").c_str(), 0600), 0);
    files.push_back((folder.path / "pipe.wav").string());
    std::filesystem::create_symlink("/dev/zero", folder.path / "zero.wav");
    files.push_back((folder.path / "zero.wav").string());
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
    mixOn(now(), 0.2);
    // The engine still plays what it can.
    const Moment goodStart = started(engine, good, false);
    EXPECT_TRUE(engine->isCurrentlyPlaying(good.c_str()));
    mixOn(goodStart.after, 0.3);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_LT(mix.toneLevel(kLowTone, 0.0, goodStart.before), kSilence);
    EXPECT_GT(mix.toneLevel(kLowTone, goodStart.after + kSettle, goodStart.before + 0.2), kHeard);
}

TEST_F(SoundEngineTest, FinishedSoundsLetGoOfTheirSources) {
    const std::string blip = tone("blip.wav", kHighTone, 0.05);
    const std::string low = tone("low.wav", kLowTone, 0.6);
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
        // Three times the blip's length on the mix's own clock.
        mixOn(now(), 0.15);
        EXPECT_FALSE(engine->isCurrentlyPlaying(blip.c_str()));
        EXPECT_EQ(soundEngine->soundsHeld(), 0u) << "round " << round;
    }
    const Moment lowStart = started(engine, low, false);
    mixOn(lowStart.after, 0.8);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_GT(mix.toneLevel(kLowTone, lowStart.after + kSettle, lowStart.before + 0.6), kHeard);
}

TEST_F(SoundEngineTest, LastReleaseDestroysTheEngineAndTheLastEngineClosesTheOutput) {
    irrklang::ISoundEngine* first = createEngine();
    irrklang::ISoundEngine* second = createEngine();
    first->grab();
    EXPECT_EQ(first->getReferenceCount(), 2);
    EXPECT_FALSE(first->drop());
    EXPECT_EQ(first->getReferenceCount(), 1);

    // The output records while any engine is alive, and stops with the last. The writer
    // runs in real time: a loaded machine may hold it back for a while, so growth is waited
    // for (up to 10 s), while no growth is judged over half a second.
    const auto mixSize = [] { return std::filesystem::file_size(MixedOutput::filePath()); };
    const auto sizeGrowsWithin = [&mixSize](int milliseconds) {
        const auto before = mixSize();
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (mixSize() > before) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(sizeGrowsWithin(10000));
    EXPECT_TRUE(first->drop());
    EXPECT_TRUE(sizeGrowsWithin(10000)) << "the second engine still uses the output";
    EXPECT_TRUE(second->drop());
    EXPECT_FALSE(sizeGrowsWithin(500));
    EXPECT_GT(MixedOutput::read().seconds(), 0.0);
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
    const double length = 1.0;
    const std::string music = tone("music.wav", kHighTone, length);
    const std::string missing = (folder.path / "missing.wav").string();
    irrklang::ISoundEngine* engine = createEngine();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    for (const std::string& file : {music, missing, music}) {
        engine->preload(file.c_str()); // the second preload of a file changes nothing
    }
    engine->preload(nullptr);
    mixOn(now(), 0.1); // the decoder has long finished
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    ::testing::internal::CaptureStdout();
    const Moment start = started(engine, music, false);
    EXPECT_TRUE(engine->isCurrentlyPlaying(music.c_str()));
    play(engine, missing, false);
    EXPECT_FALSE(engine->isCurrentlyPlaying(missing.c_str()));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Error: Could not read sound file " + missing + "\n");
    mixOn(start.after, length + 0.1);
    // A preload right before the play waits for its decoder, and a preload after it is the
    // clip already kept.
    const std::string second = tone("second.wav", kLowTone, length);
    engine->preload(second.c_str());
    const Moment secondStart = started(engine, second, false);
    engine->preload(second.c_str());
    EXPECT_TRUE(engine->isCurrentlyPlaying(second.c_str()));
    mixOn(secondStart.after, length + 0.1);
    engine->drop();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_GT(mix.toneLevel(kHighTone, start.after + kSettle, start.before + length), kHeard);
    EXPECT_LT(mix.toneLevel(kHighTone, start.after + length + kSettle, secondStart.before),
              kSilence);
    EXPECT_GT(mix.toneLevel(kLowTone, secondStart.after + kSettle, secondStart.before + length),
              kHeard);
}
