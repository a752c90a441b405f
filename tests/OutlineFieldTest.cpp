// The outline field a glyph is cached with: distances from the ink, and counters told apart
// from the space around the glyph, so that small letters keep their holes open.

#include "passes/OutlineField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvel::scene::OutlineField;

// A bitmap from rows of '#' (full coverage), '+' (half) and '.' (none).
struct Bitmap {
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> bytes;
};

Bitmap bitmapOf(const std::vector<std::string>& picture) {
    Bitmap bitmap;
    bitmap.rows = static_cast<int>(picture.size());
    bitmap.width = static_cast<int>(picture.front().size());
    for (const std::string& row : picture) {
        for (const char c : row) {
            bitmap.bytes.push_back(c == '#' ? 255 : c == '+' ? 128 : 0);
        }
    }
    return bitmap;
}

OutlineField fieldOf(const std::vector<std::string>& picture, float reach = 3.0f) {
    const Bitmap bitmap = bitmapOf(picture);
    return OutlineField::of(bitmap.bytes.data(), bitmap.width, bitmap.rows, bitmap.width, reach);
}

TEST(OutlineFieldTest, CountersAreToldFromTheSpaceAroundTheGlyph) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        int x, y; // a texel of the picture, padding not counted
        bool inCounter;
    };
    const Case cases[] = {
        {"the hole of an O", {"#####", "#...#", "#...#", "#####"}, 2, 1, true},
        {"the hole of a 6 at twelve pixels",
         {".###.", "#....", "####.", "#..#.", "####."},
         1,
         3,
         true},
        {"a C's opening", {"#####", "#....", "#....", "#####"}, 2, 1, false},
        // A diagonal gap between two strokes lets no space in: the hole stays a counter.
        {"a hole closed only corner to corner", {".###", "#..#", "#..#", "###."}, 1, 1, true},
        {"a half-covered rim still closes a hole", {"##+##", "#...#", "#####"}, 2, 1, true},
        {"beside a bar", {"#..", "#..", "#.."}, 2, 1, false},
    };
    for (const Case& c : cases) {
        const OutlineField field = fieldOf(c.picture);
        EXPECT_EQ(field.inCounter(c.x + field.padding, c.y + field.padding), c.inCounter) << c.name;
    }
}

TEST(OutlineFieldTest, DistancesGrowAwayFromTheInkUpToTheReach) {
    const float reach = 4.0f;
    const OutlineField field = fieldOf({"#", "#", "#", "#", "#"}, reach);
    ASSERT_GE(field.padding, 5) << "room for the whole reach and a soft texel beyond it";
    EXPECT_EQ(field.width, 1 + 2 * field.padding);
    const int row = field.padding + 2;
    const int bar = field.padding;
    EXPECT_EQ(field.coverageAt(bar, row), 255);
    EXPECT_EQ(field.distanceAt(bar, row), 0) << "on the ink";
    // A full texel's coverage, fading to the next, reaches a quarter three quarters out.
    for (int step = 1; step <= 4; ++step) {
        const float expected = (static_cast<float>(step) - 0.75f) / reach * 255.0f;
        EXPECT_NEAR(field.distanceAt(bar + step, row), expected, 1.0f) << step;
        EXPECT_NEAR(field.distanceAt(bar - step, row), expected, 1.0f) << step;
    }
    EXPECT_EQ(field.distanceAt(0, row), 255) << "beyond the reach";
    EXPECT_EQ(field.distanceAt(bar + 1, 0), 255);
}

TEST(OutlineFieldTest, AnEmptyBitmapHasOnlyPadding) {
    const OutlineField field = OutlineField::of(nullptr, 0, 0, 0, 2.0f);
    EXPECT_EQ(field.width, 2 * field.padding);
    EXPECT_EQ(field.texels.size(), static_cast<std::size_t>(field.width * field.rows * 3));
    for (std::size_t i = 1; i < field.texels.size(); i += 3) {
        EXPECT_EQ(field.texels[i], 255);
    }
}

} // namespace
