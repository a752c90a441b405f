/*
 * Checks a rendered frame against a stored PNG by counting the pixels that clearly differ, and
 * fails when their share is too large. Environment variables can turn the check into a plain save.
 */
#include "ReferenceFrame.h"

#include "Screenshot.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace support {

namespace {

// A pixel differs when a channel moves by more than this many levels...
constexpr int kChannelTolerance = 8;
// ...and a frame differs when more than this share of its pixels do.
constexpr double kPixelShareTolerance = 0.002;

} // namespace

void expectReferenceFrame(const Screenshot& shot, const std::string& name) {
    // Looked at before the renewal switch, so with both variables set the references stay
    // untouched.
    if (const char* folder = std::getenv("LIDORRA_FRAMES_TO")) {
        const std::string out = std::string(folder) + "/" + name + ".png";
        ASSERT_TRUE(shot.savePng(out)) << out;
        return;
    }
    const std::string reference = std::string(LIDORRA_REFERENCE_FRAMES) + "/" + name + ".png";
    if (std::getenv("LIDORRA_RENEW_REFERENCES") != nullptr) {
        ASSERT_TRUE(shot.savePng(reference)) << reference;
        return;
    }
    const Screenshot expected = Screenshot::loadPng(reference);
    // Both sizes are asserted before the loops, which use one pair of coordinates for both images.
    ASSERT_EQ(expected.width, shot.width) << "no reference " << reference;
    ASSERT_EQ(expected.height, shot.height) << reference;
    long differing = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(shot.pixel(x, y)[c] - expected.pixel(x, y)[c]) > kChannelTolerance) {
                    ++differing;
                    // A pixel counts once, however many of its channels are off. A channel may be
                    // off by 8; 9 counts.
                    break;
                }
            }
        }
    }
    // In a 640 x 480 frame the limit is 614.4 pixels: 614 pass and 615 fail.
    const double share = static_cast<double>(differing) / (shot.width * shot.height);
    if (share > kPixelShareTolerance) {
        const auto seen =
            std::filesystem::temp_directory_path() / ("lidorra-frame-" + name + ".png");
        shot.savePng(seen.string());
        ADD_FAILURE() << name << ": " << differing << " pixels differ from " << reference
                      << " (this frame: " << seen.string() << ")";
    }
}

} // namespace support
