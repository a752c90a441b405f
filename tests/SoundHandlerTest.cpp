// The game's sound handler as heard: its files, volumes, mute and turn sound, on the mix
// that OpenAL Soft records into a WAV file.

#include "MixedOutput.h"
#include "ReportLines.h"
#include "TempDir.h"
#include "ToneFile.h"

#include "audio/SoundHandler.h"
#include "platform/SoundEngine.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>

namespace {

// A tone at full volume is heard at about 0.48 in the mix; the music plays at 0.2 of that.
constexpr double kHandlerHeard = 0.05;
constexpr double kHandlerSilence = 0.01;
// Moments are read off the device's clock, the position in the mix where a change made now
// is heard; a few mixing periods after it the change has surely taken effect.
constexpr double kHandlerSettle = 0.03;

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
// Lengths in seconds. What a test checks while a sound plays stands far from its end, so a
// test held up on a loaded machine still checks what it means to.
constexpr double kBlockerSeconds = 1.0; // scream and meow
constexpr double kGroomingSeconds = 1.0;
constexpr double kPurringSeconds = 2.0;
const Fixture kFixtures[] = {
    {"Media/background.wav", kBackground, 0.2, false},
    {"Media/cat-scream.mp3", kScream, kBlockerSeconds, true},
    {"Media/cat-meow.wav", kMeow, kBlockerSeconds, false},
    {"Media/cat-grooming.wav", kGrooming, kGroomingSeconds, false},
    {"Media/splash.mp3", 1700.0, 0.2, true},
    {"Media/gameOver.mp3", 2100.0, 0.2, true},
    {"Media/cat-purring.wav", kPurring, kPurringSeconds, false},
    {"Media/bonus.mp3", 2900.0, 0.2, true},
};

size_t soundsHeld(irrklang::ISoundEngine* engine) {
    return dynamic_cast<irrklang::SoundEngine*>(engine)->soundsHeld();
}

void playFile(irrklang::ISoundEngine* engine, const std::string& file, bool looped) {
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
    // Lets the mix run on by `seconds` from `from` (a point read off now()).
    static void mixOn(double from, double seconds) { MixedOutput::waitUntil(from + seconds); }
    using Moment = MixedOutput::Moment;
    template <typename Change> static Moment at(Change change) { return MixedOutput::at(change); }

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
        playFile(handler->effectsEngine, name, false);
        EXPECT_TRUE(handler->effectsEngine->isCurrentlyPlaying(name.c_str())) << name;
    }
    handler.reset();
}

TEST_F(SoundHandlerTest, StopAllOnTheMusicEngineLeavesTheEffectsPlaying) {
    std::unique_ptr<SoundHandler> handler = createHandler();
    const Moment begin = at([&] {
        playFile(handler->musicEngine, handler->backgroundSound, true);
        playFile(handler->effectsEngine, handler->purringSound, false);
    });
    mixOn(begin.after, 0.4);
    const Moment stop = at([&] { handler->musicEngine->stopAllSounds(); });
    EXPECT_FALSE(handler->musicEngine->isCurrentlyPlaying(handler->backgroundSound.c_str()));
    EXPECT_TRUE(handler->effectsEngine->isCurrentlyPlaying(handler->purringSound.c_str()));
    mixOn(stop.after, 0.6);
    handler.reset();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_GT(mix.toneLevel(kBackground, begin.after + kHandlerSettle, stop.before), kHandlerHeard);
    EXPECT_GT(mix.toneLevel(kPurring, begin.after + kHandlerSettle, stop.before), kHandlerHeard);
    EXPECT_LT(mix.toneLevel(kBackground, stop.after + kHandlerSettle, mix.seconds()),
              kHandlerSilence);
    EXPECT_GT(mix.toneLevel(kPurring, stop.after + kHandlerSettle, stop.after + 0.5),
              kHandlerHeard);
}

TEST_F(SoundHandlerTest, MuteSilencesBothEnginesWithoutStoppingThem) {
    std::unique_ptr<SoundHandler> handler = createHandler();
    // Muted before the music starts (a pause before the first game): the music is not heard.
    handler->toggleMute();
    EXPECT_TRUE(handler->muted);
    EXPECT_FLOAT_EQ(handler->musicEngine->getSoundVolume(), 0.0f);
    EXPECT_FLOAT_EQ(handler->effectsEngine->getSoundVolume(), 0.0f);
    const Moment begin = at([&] {
        playFile(handler->musicEngine, handler->backgroundSound, true);
        playFile(handler->effectsEngine, handler->purringSound, false);
    });
    mixOn(begin.after, 0.3);
    EXPECT_TRUE(handler->musicEngine->isCurrentlyPlaying(handler->backgroundSound.c_str()));
    EXPECT_TRUE(handler->effectsEngine->isCurrentlyPlaying(handler->purringSound.c_str()));
    const Moment unmute = at([&] { handler->toggleMute(); });
    EXPECT_FALSE(handler->muted);
    EXPECT_FLOAT_EQ(handler->musicEngine->getSoundVolume(), 0.2f);
    EXPECT_FLOAT_EQ(handler->effectsEngine->getSoundVolume(), 0.6f);
    mixOn(unmute.after, 0.4);
    const double end = now();
    handler.reset();

    const MixedOutput mix = MixedOutput::read();
    EXPECT_LT(mix.toneLevel(kBackground, 0.0, unmute.before), kHandlerSilence);
    EXPECT_LT(mix.toneLevel(kPurring, 0.0, unmute.before), kHandlerSilence);
    const double music = mix.toneLevel(kBackground, unmute.after + kHandlerSettle, end);
    const double purringEnd = begin.before + kPurringSeconds;
    const double effects =
        mix.toneLevel(kPurring, unmute.after + kHandlerSettle, std::min(end, purringEnd));
    EXPECT_GT(music, kHandlerHeard);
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
        Moment begin;
        Moment turnAgain;
    };
    std::vector<Heard> moments;
    for (const Case& c : cases) {
        mixOn(now(), 0.1);
        const Moment begin = at([&] {
            if (!c.blocker.empty()) {
                playFile(effects, c.blocker, false);
            }
            handler->playTurnSound();
        });
        EXPECT_EQ(effects->isCurrentlyPlaying(grooming), c.groomingPlays) << c.blocker;
        // Once the blocker and the grooming sound have ended, turning plays the grooming sound.
        mixOn(begin.after, std::max(kBlockerSeconds, kGroomingSeconds) + 0.3);
        const Moment turnAgain = at([&] { handler->playTurnSound(); });
        EXPECT_TRUE(effects->isCurrentlyPlaying(grooming)) << c.blocker;
        moments.push_back({begin, turnAgain});
        mixOn(turnAgain.after, kGroomingSeconds + 0.3);
    }
    // Every turn starts another grooming sound, even while one still plays.
    handler->playTurnSound();
    EXPECT_EQ(soundsHeld(effects), 1u);
    handler->playTurnSound();
    EXPECT_EQ(soundsHeld(effects), 2u);
    handler.reset();

    const MixedOutput mix = MixedOutput::read();
    for (size_t i = 1; i < moments.size(); ++i) {
        EXPECT_LT(mix.toneLevel(kGrooming, moments[i].begin.after + kHandlerSettle,
                                moments[i].turnAgain.before),
                  kHandlerSilence)
            << cases[i].blocker;
        EXPECT_GT(mix.toneLevel(kGrooming, moments[i].turnAgain.after + kHandlerSettle,
                                moments[i].turnAgain.before + kGroomingSeconds - kHandlerSettle),
                  kHandlerHeard)
            << cases[i].blocker;
    }
    EXPECT_GT(mix.toneLevel(kScream, moments[1].begin.after + kHandlerSettle,
                            moments[1].begin.before + kBlockerSeconds),
              kHandlerHeard);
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

// A music file that cannot be played: missing, damaged, or a named pipe. Each case runs in
// a process of its own, as a run of the game: a file is named once per run.
struct BadMusic {
    const char* name;
    void (*damage)(const std::filesystem::path& file);
};

void PrintTo(const BadMusic& row, std::ostream* out) {
    *out << row.name;
}

class BadMusicTest : public SoundHandlerTest, public ::testing::WithParamInterface<BadMusic> {};

TEST_P(BadMusicTest, IsNamedOnceWhenTheMusicFirstStarts) {
    const std::filesystem::path music = folder.path / "Media/background.wav";
    GetParam().damage(music);
    const ReportLines lines;
    std::unique_ptr<SoundHandler> handler = createHandler();
    // The handler's preload says nothing: no game has started yet.
    EXPECT_EQ(lines.out(), "");
    for (int start = 0; start < 3; ++start) {
        playFile(handler->musicEngine, handler->backgroundSound, true);
        handler->musicEngine->stopAllSounds();
    }
    EXPECT_EQ(lines.out(), "Error: Could not read sound file Media/background.wav\n");
}

INSTANTIATE_TEST_SUITE_P(Music, BadMusicTest,
                         ::testing::Values(BadMusic{"Missing",
                                                    [](const std::filesystem::path& file) {
                                                        std::filesystem::remove(file);
                                                    }},
                                           BadMusic{"Damaged",
                                                    [](const std::filesystem::path& file) {
                                                        std::filesystem::resize_file(
                                                            file,
                                                            40); // the header and nothing else
                                                    }},
                                           BadMusic{"NamedPipe",
                                                    [](const std::filesystem::path& file) {
                                                        std::filesystem::remove(file);
                                                        mkfifo(file.c_str(), 0600);
                                                    }}),
                         [](const ::testing::TestParamInfo<BadMusic>& info) {
                             return info.param.name;
                         });
