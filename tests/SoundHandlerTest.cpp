// The game's sound handler as heard: its files, volumes, mute and turn sound, on the mix
// that OpenAL Soft records into a WAV file.

#include "MixedOutput.h"
#include "TempDir.h"
#include "ToneFile.h"

#include "audio/SoundHandler.h"
#include "platform/SoundEngine.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

// A tone at full volume is heard at about 0.48 in the mix; the music plays at 0.2 of that.
constexpr double kHeard = 0.05;
constexpr double kSilence = 0.01;
// Moments are read off the device's clock, the position in the mix where a change made now
// is heard; a few mixing periods after it the change has surely taken effect.
constexpr double kSettle = 0.03;

// Every sound the game plays, as a tone of its own pitch.
struct Fixture {
    const char* file;
    double frequency;
    double seconds;
    bool mp3;
};
constexpr double kBackground = 440.0;
constexpr double kScream = 700.0;
constexpr double kMeow = 900.0;
constexpr double kGrooming = 1300.0;
constexpr double kPurring = 2500.0;
const Fixture kFixtures[] = {
    {"Media/background.wav", kBackground, 0.2, false},
    {"Media/cat-scream.mp3", kScream, 0.3, true},
    {"Media/cat-meow.wav", kMeow, 0.3, false},
    {"Media/cat-grooming.wav", kGrooming, 0.25, false},
    {"Media/splash.mp3", 1700.0, 0.2, true},
    {"Media/gameOver.mp3", 2100.0, 0.2, true},
    {"Media/cat-purring.wav", kPurring, 0.6, false},
    {"Media/bonus.mp3", 2900.0, 0.2, true},
};

size_t soundsHeld(irrklang::ISoundEngine* engine) {
    return dynamic_cast<irrklang::SoundEngine*>(engine)->soundsHeld();
}

void play(irrklang::ISoundEngine* engine, const std::string& file, bool looped) {
    engine->play2D(file.c_str(), looped, false, false, irrklang::ESM_AUTO_DETECT, false);
}

// Runs in a folder holding the game's Media files, with the mix recorded.
class SoundHandlerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { MixedOutput::routeToFile(); }

    void SetUp() override {
        for (const Fixture& fixture : kFixtures) {
            writeToneFile((folder.path / fixture.file).string(), fixture.frequency, fixture.seconds,
                          fixture.mp3);
        }
        workingDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
    }
    void TearDown() override { std::filesystem::current_path(workingDirectory); }

    static std::unique_ptr<SoundHandler> createHandler() {
        return std::make_unique<SoundHandler>();
    }
    // Where in the mix we are now.
    static double now() { return MixedOutput::clock(); }
    static void wait(double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

    TempDir folder;
    std::filesystem::path workingDirectory;
};

} // namespace

TEST_F(SoundHandlerTest, StartsAudibleWithTheGameSoundsQuietly) {
    testing::internal::CaptureStdout();
    std::unique_ptr<SoundHandler> handler = createHandler();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    ASSERT_NE(handler->musicEngine, nullptr);
    ASSERT_NE(handler->effectsEngine, nullptr);
    EXPECT_NE(handler->musicEngine, handler->effectsEngine);
    EXPECT_FALSE(handler->muted);
    EXPECT_FLOAT_EQ(handler->musicEngine->getSoundVolume(), 0.2f);
    EXPECT_FLOAT_EQ(handler->effectsEngine->getSoundVolume(), 0.6f);
    const std::vector<std::string> names = {handler->backgroundSound, handler->screamSound,
                                            handler->meowSound,       handler->groomingSound,
                                            handler->splashSound,     handler->gameOverSound,
                                            handler->purringSound,    handler->bonusSound};
    EXPECT_EQ(names, (std::vector<std::string>{"Media\\background.wav", "Media\\cat-scream.mp3",
                                               "Media\\cat-meow.wav", "Media\\cat-grooming.wav",
                                               "Media\\splash.mp3", "Media\\gameOver.mp3",
                                               "Media\\cat-purring.wav", "Media\\bonus.mp3"}));
    // Every name, backslash and all, reaches its file.
    for (const std::string& name : names) {
        play(handler->effectsEngine, name, false);
        EXPECT_TRUE(handler->effectsEngine->isCurrentlyPlaying(name.c_str())) << name;
    }
    handler.reset();
}

TEST_F(SoundHandlerTest, StopAllOnTheMusicEngineLeavesTheEffectsPlaying) {
    std::unique_ptr<SoundHandler> handler = createHandler();
    const double begin = now();
    play(handler->musicEngine, handler->backgroundSound, true);
    play(handler->effectsEngine, handler->purringSound, false);
    wait(0.25);
    const double stop = now();
    handler->musicEngine->stopAllSounds();
    EXPECT_FALSE(handler->musicEngine->isCurrentlyPlaying(handler->backgroundSound.c_str()));
    EXPECT_TRUE(handler->effectsEngine->isCurrentlyPlaying(handler->purringSound.c_str()));
    wait(0.45);
    handler.reset();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_GT(mix.toneLevel(kBackground, begin + kSettle, stop), kHeard);
    EXPECT_GT(mix.toneLevel(kPurring, begin + kSettle, stop), kHeard);
    EXPECT_LT(mix.toneLevel(kBackground, stop + kSettle, mix.seconds()), kSilence);
    EXPECT_GT(mix.toneLevel(kPurring, stop + kSettle, begin + 0.6 - kSettle), kHeard);
}

TEST_F(SoundHandlerTest, MuteSilencesBothEnginesWithoutStoppingThem) {
    std::unique_ptr<SoundHandler> handler = createHandler();
    // Muted before the music starts (a pause before the first game): the music is not heard.
    handler->toggleMute();
    EXPECT_TRUE(handler->muted);
    EXPECT_FLOAT_EQ(handler->musicEngine->getSoundVolume(), 0.0f);
    EXPECT_FLOAT_EQ(handler->effectsEngine->getSoundVolume(), 0.0f);
    const double begin = now();
    play(handler->musicEngine, handler->backgroundSound, true);
    play(handler->effectsEngine, handler->purringSound, false);
    wait(0.25);
    EXPECT_TRUE(handler->musicEngine->isCurrentlyPlaying(handler->backgroundSound.c_str()));
    EXPECT_TRUE(handler->effectsEngine->isCurrentlyPlaying(handler->purringSound.c_str()));
    const double unmute = now();
    handler->toggleMute();
    EXPECT_FALSE(handler->muted);
    EXPECT_FLOAT_EQ(handler->musicEngine->getSoundVolume(), 0.2f);
    EXPECT_FLOAT_EQ(handler->effectsEngine->getSoundVolume(), 0.6f);
    wait(0.25);
    const double end = now();
    handler.reset();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_LT(mix.toneLevel(kBackground, 0.0, unmute), kSilence);
    EXPECT_LT(mix.toneLevel(kPurring, 0.0, unmute), kSilence);
    const double music = mix.toneLevel(kBackground, unmute + kSettle, end);
    const double purringEnd = begin + 0.6;
    const double effects = mix.toneLevel(kPurring, unmute + kSettle, std::min(end, purringEnd));
    EXPECT_GT(music, kHeard);
    // The effects play three times as loud as the music (0.6 against 0.2).
    EXPECT_NEAR(effects / music, 3.0, 0.3);
}

TEST_F(SoundHandlerTest, TurnSoundOnlyWhileNeitherScreamNorMeowPlays) {
    std::unique_ptr<SoundHandler> handler = createHandler();
    irrklang::ISoundEngine* effects = handler->effectsEngine;
    const char* grooming = handler->groomingSound.c_str();
    struct Case {
        std::string blocker; // played just before the turn; empty: nothing
        bool groomingPlays;
    };
    const std::vector<Case> cases = {
        {"", true},
        {handler->screamSound, false},
        {handler->meowSound, false},
    };
    struct Heard {
        double begin;
        double turnAgain;
    };
    std::vector<Heard> moments;
    for (const Case& c : cases) {
        wait(0.1);
        const double begin = now();
        if (!c.blocker.empty()) {
            play(effects, c.blocker, false);
        }
        handler->playTurnSound();
        EXPECT_EQ(effects->isCurrentlyPlaying(grooming), c.groomingPlays) << c.blocker;
        // Once the blocker has ended, turning plays the grooming sound.
        wait(0.35);
        const double turnAgain = now();
        handler->playTurnSound();
        EXPECT_TRUE(effects->isCurrentlyPlaying(grooming)) << c.blocker;
        moments.push_back({begin, turnAgain});
        wait(0.4);
    }
    // Every turn starts another grooming sound, even while one still plays.
    handler->playTurnSound();
    EXPECT_EQ(soundsHeld(effects), 1u);
    handler->playTurnSound();
    EXPECT_EQ(soundsHeld(effects), 2u);
    handler.reset();

    const MixedOutput mix = MixedOutput::read();
    for (size_t i = 1; i < moments.size(); ++i) {
        EXPECT_LT(mix.toneLevel(kGrooming, moments[i].begin + kSettle, moments[i].turnAgain),
                  kSilence)
            << cases[i].blocker;
        EXPECT_GT(mix.toneLevel(kGrooming, moments[i].turnAgain + kSettle,
                                moments[i].turnAgain + 0.25 - kSettle),
                  kHeard)
            << cases[i].blocker;
    }
    EXPECT_GT(mix.toneLevel(kScream, moments[1].begin + kSettle, moments[1].begin + 0.3), kHeard);
}

TEST_F(SoundHandlerTest, MissingEnginesAreNeverCalled) {
    std::unique_ptr<SoundHandler> handler = createHandler();
    handler->musicEngine->drop();
    handler->effectsEngine->drop();
    handler->musicEngine = nullptr;
    handler->effectsEngine = nullptr;
    handler->toggleMute();
    EXPECT_TRUE(handler->muted);
    handler->toggleMute();
    EXPECT_FALSE(handler->muted);
    handler->playTurnSound();
    handler.reset();
}
