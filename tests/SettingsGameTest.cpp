// The settings screen in the real game, driven with real key presses: the settings chosen
// there are kept in the file when it closes and rule the next run of the game.

#include "FileContents.h"
#include "GameWindow.h"
#include "TempDir.h"
#include "TestSeeds.h"
#include "WindowEvents.h"

#include "passes/Text.h"
#include "view/SettingsScreen.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Waits up to `seconds` for `condition`, looking every quarter of a second.
bool eventually(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return condition();
}

// How a game with its settings screen open, and changed, comes to its end.
enum class End { Escape, WindowClose, Terminate };

class SettingsGameEndTest : public ::testing::TestWithParam<End> {};

} // namespace

TEST(SettingsGameTest, KeysAndMouseSpeedChosenOnTheScreenRuleTheNextRun) {
    TempDir config; // the game's own configuration folder
    const std::filesystem::path file = config.path / "lidorra" / "settings.ini";
    const std::vector<std::pair<std::string, std::string>> environment = {
        {"LIDORRA_SEED", std::to_string(kOpenRunSeed)}, {"XDG_CONFIG_HOME", config.path.string()}};
    const std::vector<std::string> size = {std::to_string(kGameWidth), std::to_string(kGameHeight),
                                           "60"};
    {
        GameWindow game(kGameWidth, kGameHeight, size, environment);
        ASSERT_FALSE(game.window.empty()) << "the game window did not appear";
        const TextProbe prompt = game.prompt();
        const TextProbe title(kGameWidth, kGameHeight, "SETTINGS", TextProbe::kCentred, 0.05f,
                              1.0f);
        ASSERT_TRUE(game.waitShown(prompt, 120.0)) << "no start prompt";

        // O opens the screen over the scene, in place of the prompt.
        game.tap("o");
        ASSERT_TRUE(game.waitShown(title)) << "O did not open the settings";
        EXPECT_FALSE(prompt.shownIn(Screenshot(game.window)));
        // Mouse speed one step up; then the run key, which waits for W.
        for (const char* key :
             {"Down", "Down", "Right", "Down", "Down", "Down", "Down", "Down", "Right", "w"}) {
            game.tap(key);
        }
        EXPECT_FALSE(std::filesystem::exists(file)) << "kept before the screen closed";
        game.tap("Return");
        ASSERT_TRUE(eventually([&] { return std::filesystem::exists(file); }, 60.0))
            << "Enter did not keep the settings";
        const std::string kept = support::contentsOf(file);
        EXPECT_NE(kept.find("\nmouse_speed = 125\n"), std::string::npos) << kept;
        EXPECT_NE(kept.find("\nkey_run = W\n"), std::string::npos) << kept;
        EXPECT_TRUE(game.waitShown(prompt)) << "the screen did not close";
        EXPECT_FALSE(title.shownIn(Screenshot(game.window)));

        game.quickTap("Escape");
        EXPECT_EQ(game.game->wait(60.0), 0);
        EXPECT_EQ(game.game->errors, "");
    }

    // The next run reads them: the up arrow no longer runs the cat, W does, straight off
    // the start ball into the water.
    GameWindow game(kGameWidth, kGameHeight, size, environment);
    ASSERT_FALSE(game.window.empty()) << "the game window did not appear the second time";
    const TextProbe prompt = game.prompt();
    const TextProbe gameOver = game.notice("GAME OVER", 0.45f);
    const TextProbe fiveSecondsIn =
        TextProbe(kGameWidth, kGameHeight, "Time: 01:25", 0.001f, 0.001f, 1.0f, "Time: 01:2");
    ASSERT_TRUE(game.waitShown(prompt, 120.0));
    game.tap("s");
    ASSERT_TRUE(game.waitGone(prompt)) << "S did not start the game";
    game.keyDown("Up");
    bool ended = false;
    EXPECT_TRUE(game.waitFor(
        [&](const Screenshot& now) {
            ended = gameOver.shownIn(now);
            return ended || fiveSecondsIn.shownIn(now);
        },
        90.0));
    EXPECT_FALSE(ended) << "the up arrow still runs the cat";
    game.keyUp("Up");
    game.keyDown("w");
    EXPECT_TRUE(game.waitShown(gameOver, 150.0)) << "W did not run the cat";
    game.keyUp("w");

    game.quickTap("Escape");
    EXPECT_EQ(game.game->wait(60.0), 0);
    EXPECT_EQ(game.game->output, "");
    EXPECT_EQ(game.game->errors, "");
}

TEST(SettingsGameTest, ThePointerChoosesAndTheClicksAndWheelChange) {
    TempDir config;
    const std::filesystem::path file = config.path / "lidorra" / "settings.ini";
    const std::vector<std::pair<std::string, std::string>> environment = {
        {"LIDORRA_SEED", std::to_string(kOpenRunSeed)}, {"XDG_CONFIG_HOME", config.path.string()}};
    GameWindow game(kGameWidth, kGameHeight,
                    {std::to_string(kGameWidth), std::to_string(kGameHeight), "60"}, environment);
    ASSERT_FALSE(game.window.empty()) << "the game window did not appear";
    const TextProbe title(kGameWidth, kGameHeight, "SETTINGS", TextProbe::kCentred, 0.05f, 1.0f);
    ASSERT_TRUE(game.waitShown(game.prompt(), 120.0)) << "no start prompt";
    game.tap("o");
    ASSERT_TRUE(game.waitShown(title)) << "O did not open the settings";

    // The middle of an entry's letters, as the screen lays its lines out.
    const float glyphHeight =
        static_cast<float>(orvel::scene::Text::pixelHeightFor(kGameHeight)) / kGameHeight;
    const auto entryY = [&](int entry) {
        return 0.13f + 0.045f * static_cast<float>(entry) +
               glyphHeight * (1.0f - 0.35f * SettingsScreen::kFontScale);
    };
    game.click(0.05f, entryY(SettingsScreen::Sound), 1);          // off the panel: nothing
    game.click(0.5f, entryY(SettingsScreen::Sound), 1);           // on: off
    game.click(0.5f, entryY(SettingsScreen::MusicVolume), 5);     // wheel down: 90 %
    game.click(0.5f, entryY(SettingsScreen::EffectsVolume), 3);   // right click: 90 %
    game.click(0.5f, entryY(SettingsScreen::EffectsVolume), 3);   // and again: 80 %
    game.click(0.5f, entryY(SettingsScreen::MarkHarmfulMice), 4); // wheel up: yes
    game.click(0.5f, entryY(SettingsScreen::TextSize), 4);        // wheel up: 125 %
    game.tap("Return");
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(file); }, 60.0))
        << "Enter did not keep the settings";
    const std::string kept = support::contentsOf(file);
    for (const char* line :
         {"\nsound = off\n", "\nmusic_volume = 90\n", "\neffects_volume = 80\n",
          "\nmark_harmful_mice = yes\n", "\nmouse_speed = 100\n", "\ntext_size = 125\n"}) {
        EXPECT_NE(kept.find(line), std::string::npos) << line << " in " << kept;
    }
    game.quickTap("Escape");
    EXPECT_EQ(game.game->wait(60.0), 0);
}

TEST(SettingsGameTest, TwoGamesChangingDifferentSettingsInTurnKeepBothChanges) {
    TempDir config;
    const std::filesystem::path file = config.path / "lidorra" / "settings.ini";
    const std::vector<std::pair<std::string, std::string>> environment = {
        {"LIDORRA_SEED", std::to_string(kOpenRunSeed)}, {"XDG_CONFIG_HOME", config.path.string()}};
    const std::vector<std::string> size = {std::to_string(kGameWidth), std::to_string(kGameHeight),
                                           "60"};
    // Both running at once, both having read the same (missing) file.
    GameWindow first(kGameWidth, kGameHeight, size, environment);
    GameWindow second(kGameWidth, kGameHeight, size, environment);
    ASSERT_FALSE(first.window.empty()) << "the first game window did not appear";
    ASSERT_FALSE(second.window.empty()) << "the second game window did not appear";
    // Side by side, so that neither hides the other from the screenshots.
    captureOutput(
        {"xdotool", "windowmove", "--sync", second.window, std::to_string(kGameWidth), "0"});
    const TextProbe title(kGameWidth, kGameHeight, "SETTINGS", TextProbe::kCentred, 0.05f, 1.0f);
    // The middle of an entry's letters, as the screen lays its lines out.
    const float glyphHeight =
        static_cast<float>(orvel::scene::Text::pixelHeightFor(kGameHeight)) / kGameHeight;
    const auto entryY = [&](int entry) {
        return 0.13f + 0.045f * static_cast<float>(entry) +
               glyphHeight * (1.0f - 0.35f * SettingsScreen::kFontScale);
    };
    // Opens the settings, turns the wheel up on `entry` and closes them with Enter.
    const auto change = [&](GameWindow& game, int entry) {
        ASSERT_TRUE(game.waitShown(game.prompt(), 120.0)) << "no start prompt";
        game.tap("o");
        ASSERT_TRUE(game.waitShown(title)) << "O did not open the settings";
        game.click(0.5f, entryY(entry), 4);
        game.tap("Return");
        ASSERT_TRUE(game.waitShown(game.prompt())) << "the screen did not close";
    };
    change(first, SettingsScreen::MouseSpeed); // 125 %
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(file); }, 60.0));
    const std::string afterFirst = support::contentsOf(file);
    EXPECT_NE(afterFirst.find("\nmouse_speed = 125\n"), std::string::npos) << afterFirst;
    change(second, SettingsScreen::InvertMouse); // yes
    ASSERT_TRUE(eventually([&] { return support::contentsOf(file) != afterFirst; }, 60.0))
        << "the second game kept nothing";
    const std::string kept = support::contentsOf(file);
    EXPECT_NE(kept.find("\nmouse_speed = 125\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("\ninvert_mouse = yes\n"), std::string::npos) << kept;
    // Both end as with Escape, without a fight over the keyboard's focus.
    for (GameWindow* game : {&first, &second}) {
        ASSERT_EQ(kill(game->game->pid, SIGTERM), 0);
        EXPECT_EQ(game->game->wait(60.0), 0);
        EXPECT_EQ(game->game->errors, "");
    }
}

// Whatever ends the game, what the player changed on the settings screen is in the file.
// Escape there first takes back a key's wait, then closes the screen (keeping the changes),
// and only then quits; the window's close and SIGTERM end the game with the screen open.
TEST_P(SettingsGameEndTest, TheChangesOnTheScreenAreKept) {
    const End end = GetParam();
    TempDir config;
    const std::filesystem::path file = config.path / "lidorra" / "settings.ini";
    GameWindow game(kGameWidth, kGameHeight,
                    {std::to_string(kGameWidth), std::to_string(kGameHeight), "60"},
                    {{"LIDORRA_SEED", std::to_string(kOpenRunSeed)},
                     {"XDG_CONFIG_HOME", config.path.string()}});
    ASSERT_FALSE(game.window.empty()) << "the game window did not appear";
    const TextProbe prompt = game.prompt();
    const TextProbe title(kGameWidth, kGameHeight, "SETTINGS", TextProbe::kCentred, 0.05f, 1.0f);
    // The line below the entries, while the run key waits for its key.
    const float noteY = 0.13f + 0.045f * static_cast<float>(SettingsScreen::kEntryCount) + 0.02f;
    const TextProbe waiting(kGameWidth, kGameHeight, "Press the key for run", TextProbe::kCentred,
                            noteY, SettingsScreen::kFontScale);
    ASSERT_TRUE(game.waitShown(prompt, 120.0)) << "no start prompt";
    game.tap("o");
    ASSERT_TRUE(game.waitShown(title)) << "O did not open the settings";
    // Mouse speed one step up; then the run key waits for its key, which shows once every
    // key before it has been taken.
    for (const char* key :
         {"Down", "Down", "Right", "Down", "Down", "Down", "Down", "Down", "Right"}) {
        game.tap(key);
    }
    ASSERT_TRUE(game.waitShown(waiting)) << "the run key does not wait";
    EXPECT_FALSE(std::filesystem::exists(file)) << "kept before the screen closed";

    switch (end) {
    case End::Escape:
        game.tap("Escape");
        ASSERT_TRUE(game.waitGone(waiting)) << "Escape did not take the wait back";
        EXPECT_TRUE(title.shownIn(Screenshot(game.window))) << "Escape closed the screen";
        EXPECT_TRUE(game.game->running()) << "Escape quit the game during the wait";
        game.tap("Escape");
        ASSERT_TRUE(game.waitShown(prompt)) << "Escape did not close the screen";
        EXPECT_TRUE(game.game->running()) << "Escape quit the game from the screen";
        EXPECT_TRUE(std::filesystem::exists(file)) << "closed by Escape and not kept";
        game.quickTap("Escape");
        break;
    case End::WindowClose:
        ASSERT_TRUE(askToClose(game.window));
        break;
    case End::Terminate:
        ASSERT_EQ(kill(game.game->pid, SIGTERM), 0);
        break;
    }
    EXPECT_EQ(game.game->wait(60.0), 0);
    EXPECT_EQ(game.game->output, "");
    EXPECT_EQ(game.game->errors, "");
    ASSERT_TRUE(std::filesystem::exists(file)) << "the changes were lost";
    const std::string kept = support::contentsOf(file);
    EXPECT_NE(kept.find("\nmouse_speed = 125\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("\nkey_run = Up\n"), std::string::npos) << kept;
}

INSTANTIATE_TEST_SUITE_P(Ends, SettingsGameEndTest,
                         ::testing::Values(End::Escape, End::WindowClose, End::Terminate),
                         [](const ::testing::TestParamInfo<End>& info) {
                             switch (info.param) {
                             case End::Escape:
                                 return "Escape";
                             case End::WindowClose:
                                 return "WindowClose";
                             case End::Terminate:
                                 return "Terminate";
                             }
                             return "";
                         });
