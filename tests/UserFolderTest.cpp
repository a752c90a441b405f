// A relative XDG_*_HOME or XDG_RUNTIME_DIR is invalid by the XDG rules: neither the game nor a
// library it loads (Mesa's shader cache, OpenAL Soft's configuration, the sound server's client)
// makes anything below the working folder for one.

#include "ChildProcess.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(RelativeUserFolderTest, TheGameAndItsLibrariesMakeNothingBelowTheWorkingFolder) {
    TempDir home;
    const std::string suffix = "-lidorra-test-" + std::to_string(getpid());
    const std::vector<std::string> variables = {
        "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
    std::vector<std::pair<std::string, std::string>> environment = {{"HOME", home.path.string()},
                                                                    {"LIDORRA_DEMO", "0"}};
    for (const std::string& variable : variables) {
        environment.emplace_back(variable, "relative" + suffix + "/" + variable);
    }
    // A short replay, fast: the game opens its window, draws and plays its sounds, and ends.
    ChildProcess game(LIDORRA_BINARY,
                      {"320", "240", "60", "--replay",
                       std::string(LIDORRA_TEST_REPLAYS) + "/fall.replay", "--fast"},
                      LIDORRA_DATA_DIR, environment);
    EXPECT_EQ(game.wait(240.0), 0) << game.output << game.errors;
    const std::filesystem::path made =
        std::filesystem::path(LIDORRA_DATA_DIR) / ("relative" + suffix);
    EXPECT_FALSE(std::filesystem::exists(made)) << "made " << made;
    std::filesystem::remove_all(made);
}
