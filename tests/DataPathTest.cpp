/*
 * Runs platform::nativePath over a table of names: each backslash becomes a slash, and names
 * without one, doubled slashes and the empty name included, come back unchanged.
 */
#include "platform/DataPath.h"

#include <gtest/gtest.h>

TEST(DataPathTest, MapsWindowsSeparatorsAndKeepsTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"Shader\\Water.frag", "Shader/Water.frag"},
        {"Media\\cat-scream.mp3", "Media/cat-scream.mp3"},
        {"Models\\fonts\\OCRAStd.otf", "Models/fonts/OCRAStd.otf"},
        {"Models//cat//body.obj", "Models//cat//body.obj"},
        {"plain.txt", "plain.txt"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::nativePath(c.first), c.second);
    }
}
