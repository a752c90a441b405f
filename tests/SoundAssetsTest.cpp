#include <algorithm>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <sndfile.h>
#include <string>
#include <vector>

namespace {

// A sound file decoded with libsndfile, all channels kept interleaved.
struct Decoded {
    bool ok = false;
    SF_INFO info{};
    std::vector<float> samples;

    explicit Decoded(const std::string& name) {
        std::string path = std::string(LIDORRA_DATA_DIR) + "/Media/" + name;
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        if (file == nullptr) {
            return;
        }
        samples.resize(static_cast<size_t>(info.frames) * info.channels);
        ok = sf_readf_float(file, samples.data(), info.frames) == info.frames;
        sf_close(file);
    }
    double seconds() const { return static_cast<double>(info.frames) / info.samplerate; }
    // Samples of one channel.
    std::vector<float> channel(int c) const {
        std::vector<float> out;
        for (size_t i = c; i < samples.size(); i += info.channels) {
            out.push_back(samples[i]);
        }
        return out;
    }
};

double rms(const std::vector<float>& s, size_t begin, size_t end) {
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return std::sqrt(sum / std::max<size_t>(1, end - begin));
}

struct Sound {
    const char* name;
    int format; // SF_FORMAT_WAV or SF_FORMAT_MPEG
    double seconds;
};

// The game's eight sounds, their formats (by name) and the lengths we made them.
const Sound kSounds[] = {
    {"background.wav", SF_FORMAT_WAV, 32.0}, {"cat-scream.mp3", SF_FORMAT_MPEG, 1.4},
    {"cat-meow.wav", SF_FORMAT_WAV, 0.9},    {"cat-grooming.wav", SF_FORMAT_WAV, 0.75},
    {"splash.mp3", SF_FORMAT_MPEG, 1.4},     {"gameOver.mp3", SF_FORMAT_MPEG, 2.8},
    {"cat-purring.wav", SF_FORMAT_WAV, 3.0}, {"bonus.mp3", SF_FORMAT_MPEG, 1.0},
};

class SoundFileTest : public ::testing::TestWithParam<Sound> {};

// Decodes in its real format, lasts as long as intended, is audible, not overbearing
// (its overall level stays below -9 dB full scale) and never clips.
TEST_P(SoundFileTest, DecodesAudibleWithoutClipping) {
    const Sound& sound = GetParam();
    Decoded decoded(sound.name);
    ASSERT_TRUE(decoded.ok) << sf_strerror(nullptr);
    EXPECT_EQ(decoded.info.format & SF_FORMAT_TYPEMASK, sound.format);
    EXPECT_NEAR(decoded.seconds(), sound.seconds, 0.05);
    float peak = 0.0f;
    for (float s : decoded.samples) {
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_LT(peak, 0.98f) << "clips";
    EXPECT_GT(peak, 0.3f) << "too quiet";
    double level = rms(decoded.samples, 0, decoded.samples.size());
    EXPECT_GT(level, 0.02) << "nearly silent";
    EXPECT_LT(level, 0.35) << "a wall of sound";
}

void PrintTo(const Sound& sound, std::ostream* out) {
    *out << sound.name;
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFileTest, ::testing::ValuesIn(kSounds),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// The music loops: between 20 and 40 seconds, its last sample leads into its first no
// more abruptly than neighbouring samples anywhere else, and it neither fades out at the
// end nor in at the start (its first and last half seconds are about as loud as the rest).
TEST(BackgroundMusicTest, LoopJoinsEndToStart) {
    Decoded music("background.wav");
    ASSERT_TRUE(music.ok);
    EXPECT_GE(music.seconds(), 20.0);
    EXPECT_LE(music.seconds(), 40.0);
    const size_t half = music.info.samplerate / 2;
    for (int c = 0; c < music.info.channels; ++c) {
        std::vector<float> s = music.channel(c);
        std::vector<float> steps;
        for (size_t i = 1; i < s.size(); ++i) {
            steps.push_back(std::abs(s[i] - s[i - 1]));
        }
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        float typical = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::abs(s.front() - s.back()), typical) << "channel " << c;
        double whole = rms(s, 0, s.size());
        EXPECT_GT(rms(s, 0, half), 0.5 * whole) << "channel " << c << " fades in";
        EXPECT_GT(rms(s, s.size() - half, s.size()), 0.5 * whole)
            << "channel " << c << " fades out";
    }
}

} // namespace
