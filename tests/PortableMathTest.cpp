// The sine and cosine the game's moves turn with: close to the true values, and the same bits
// on every build (a replay recorded on one build plays on another only if they are).

#include "platform/PortableMath.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>

namespace {

std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The angles of the sweeps: turns of every size the hero and the layout make, and far
// beyond, in steps that are no simple fraction of π.
float sweepAngle(int i) {
    return static_cast<float>(i - 100000) * 0.01370987f;
}

// Within half a unit in the last place of the true value (the double-precision libm value
// stands in for it: its own error is 2^-29 of a float's unit).
void expectCorrectlyRounded(float ours, double exact, float angle, const char* name) {
    const float below = std::nextafter(ours, -std::numeric_limits<float>::infinity());
    const float above = std::nextafter(ours, std::numeric_limits<float>::infinity());
    const double unit = (static_cast<double>(above) - static_cast<double>(below)) / 2.0;
    EXPECT_LE(std::fabs(static_cast<double>(ours) - exact), unit * (0.5 + 1e-6))
        << name << "(" << std::hexfloat << angle << ") = " << ours << ", true " << exact;
}

} // namespace

TEST(PortableMathTest, ExactWhereTheTrueValueIsAFloat) {
    const float halfPi = 1.5707963705062866f; // the float nearest π/2
    const struct {
        float angle;
        float sine;
        float cosine;
    } rows[] = {
        {0.0f, 0.0f, 1.0f},
        {-0.0f, -0.0f, 1.0f},
        {halfPi, 1.0f, -4.371139e-08f},
        {1e-20f, 1e-20f, 1.0f},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(bitsOf(platform::portableSin(row.angle)), bitsOf(row.sine)) << row.angle;
        EXPECT_FLOAT_EQ(platform::portableCos(row.angle), row.cosine) << row.angle;
    }
    // What has no sine has none here either, as with the C library.
    for (float angle :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(platform::portableSin(angle)));
        EXPECT_TRUE(std::isnan(platform::portableCos(angle)));
    }
}

TEST(PortableMathTest, TheResultIsTheTrueValueRoundedToTheNearestFloat) {
    for (int i = 0; i <= 200000; i += 7) {
        const float angle = sweepAngle(i);
        expectCorrectlyRounded(platform::portableSin(angle), std::sin(static_cast<double>(angle)),
                               angle, "sin");
        expectCorrectlyRounded(platform::portableCos(angle), std::cos(static_cast<double>(angle)),
                               angle, "cos");
    }
    // The game's own turns: a tick's turn, the tail's swing, the layout's fixed angles.
    for (float degrees : {1.5f, -1.5f, 2.5f, 25.0f, 40.0f, -35.0f, 180.0f, 190.0f, 20.0f}) {
        const float angle = degrees * 0.0174532924f;
        expectCorrectlyRounded(platform::portableSin(angle), std::sin(static_cast<double>(angle)),
                               angle, "sin");
        expectCorrectlyRounded(platform::portableCos(angle), std::cos(static_cast<double>(angle)),
                               angle, "cos");
    }
}

// Every build must give these very bits: a compiler that fuses a multiply and an add, or a
// change to the series, shows here before a replay parts.
TEST(PortableMathTest, EveryBuildGivesTheSameBits) {
    std::uint64_t digest = 1469598103934665603ull; // FNV-1a over the results' bits
    const auto add = [&digest](float value) {
        const std::uint32_t bits = bitsOf(value);
        for (int shift = 0; shift < 32; shift += 8) {
            digest = (digest ^ ((bits >> shift) & 0xffu)) * 1099511628211ull;
        }
    };
    for (int i = 0; i <= 200000; ++i) {
        add(platform::portableSin(sweepAngle(i)));
        add(platform::portableCos(sweepAngle(i)));
    }
    // Huge angles: no longer the true sine, but still the same everywhere.
    for (float angle : {3.0e6f, -7.5e9f, 1.0e20f, 3.4e38f}) {
        add(platform::portableSin(angle));
        add(platform::portableCos(angle));
    }
    EXPECT_EQ(digest, 0x55265e5ea0b3507aull) << std::hex << digest;
}
