/*
 * Drives the game's phase through sequences of events and checks the stage, the screen and three
 * flags it ends up with. Every case starts from a fresh GamePhase and feeds it through tell, so a
 * case depends on nothing but its own list of events. The running flag is checked apart from the
 * stage, because the cat can be free to move while no game is on. One test hands the phase outside
 * variables for its flags and checks that it both reads and writes them; the last checks that
 * events without meaning are refused.
 */
#include "game/GamePhase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvel::loop::GamePhase;
using Event = GamePhase::Event;
using Stage = GamePhase::Stage;
using Screen = GamePhase::Screen;

// Where a walk of events leaves the phase, flags included.
struct PhaseWalk {
    // Shown with the event names when a walk fails, so it should be unique enough to find the row.
    const char* what;
    std::vector<Event> events;
    Stage stage;
    Screen screen;
    bool started;
    bool paused;
    bool running;
};

// An empty list gives an empty string, and a comma goes before each name except the first.
std::string named(const std::vector<Event>& events) {
    std::string text;
    for (Event event : events) {
        text += std::string(text.empty() ? "" : ", ") + GamePhase::nameOf(event);
    }
    return text;
}

// Every transition from every stage, with the flags the rest of the game reads in each: the
// simulation's `started` and `paused`, hero control's `gameRunning` (`running` here).
TEST(GamePhaseTest, EveryWalkEndsInItsStageWithItsFlags) {
    // The running column is not simply the opposite of paused. Pressing P twice before S leaves
    // paused set from the second press, and S then frees the cat without clearing it, so the game
    // starts in Paused with running true. An ordinary pause during a game ends in the same stage
    // with running false. A change to how Start or Pause handles the flags has to keep both rows
    // true.
    const PhaseWalk walks[] = {
        {"a new game", {}, Stage::StartScreen, Screen::None, false, false, false},
        {"S starts a game", {Event::Start}, Stage::Playing, Screen::None, true, false, true},
        {"S during a game does nothing",
         {Event::Start, Event::Start},
         Stage::Playing,
         Screen::None,
         true,
         false,
         true},
        {"P pauses", {Event::Start, Event::Pause}, Stage::Paused, Screen::None, true, true, false},
        {"P again resumes",
         {Event::Start, Event::Pause, Event::Pause},
         Stage::Playing,
         Screen::None,
         true,
         false,
         true},
        {"S does not resume a paused game",
         {Event::Start, Event::Pause, Event::Start},
         Stage::Paused,
         Screen::None,
         true,
         true,
         false},
        {"P before the first game frees the cat, with no game on",
         {Event::Pause},
         Stage::StartScreen,
         Screen::None,
         false,
         false,
         true},
        {"P twice before S: the game starts paused, the cat free",
         {Event::Pause, Event::Pause, Event::Start},
         Stage::Paused,
         Screen::None,
         true,
         true,
         true},
        {"the rules end the game, the tick stops the cat",
         {Event::Start, Event::RulesEnded, Event::Over},
         Stage::Ended,
         Screen::None,
         false,
         false,
         false},
        {"P after the end frees the cat until the tick's end",
         {Event::Start, Event::RulesEnded, Event::Over, Event::Pause},
         Stage::Ended,
         Screen::None,
         false,
         false,
         true},
        {"... which stops it again",
         {Event::Start, Event::RulesEnded, Event::Over, Event::Pause, Event::Over},
         Stage::Ended,
         Screen::None,
         false,
         false,
         false},
        {"S after the end starts a new game",
         {Event::Start, Event::RulesEnded, Event::Over, Event::Start},
         Stage::Playing,
         Screen::None,
         true,
         false,
         true},
        {"the rules cannot end a game that is not on",
         {Event::RulesEnded},
         Stage::StartScreen,
         Screen::None,
         false,
         false,
         false},
        {"settings over the start screen",
         {Event::OpenSettings},
         Stage::StartScreen,
         Screen::Settings,
         false,
         false,
         false},
        {"settings over a paused game",
         {Event::Start, Event::Pause, Event::OpenSettings},
         Stage::Paused,
         Screen::Settings,
         true,
         true,
         false},
        {"no settings while the game runs",
         {Event::Start, Event::OpenSettings},
         Stage::Playing,
         Screen::None,
         true,
         false,
         true},
        {"the settings take S and P",
         {Event::OpenSettings, Event::Start, Event::Pause},
         Stage::StartScreen,
         Screen::Settings,
         false,
         false,
         false},
        {"settings closed over a paused game, P resumes",
         {Event::Start, Event::Pause, Event::OpenSettings, Event::CloseSettings, Event::Pause},
         Stage::Playing,
         Screen::None,
         true,
         false,
         true},
        {"help over the start screen",
         {Event::ToggleHelp},
         Stage::StartScreen,
         Screen::Help,
         false,
         false,
         false},
        {"help stays through a game",
         {Event::ToggleHelp, Event::Start},
         Stage::Playing,
         Screen::Help,
         true,
         false,
         true},
        {"settings stand over the help",
         {Event::ToggleHelp, Event::OpenSettings},
         Stage::StartScreen,
         Screen::Settings,
         false,
         false,
         false},
        {"the help again once the settings close",
         {Event::ToggleHelp, Event::OpenSettings, Event::CloseSettings},
         Stage::StartScreen,
         Screen::Help,
         false,
         false,
         false},
        {"F1 twice hides the help",
         {Event::ToggleHelp, Event::ToggleHelp},
         Stage::StartScreen,
         Screen::None,
         false,
         false,
         false},
        {"the demo takes the start screen",
         {Event::DemoBegins},
         Stage::Demo,
         Screen::None,
         false,
         false,
         false},
        {"the demo's own game",
         {Event::DemoBegins, Event::Start},
         Stage::Demo,
         Screen::None,
         true,
         false,
         true},
        {"the demo ended by a key: the start screen as it was",
         {Event::DemoBegins, Event::Start, Event::DemoEnds},
         Stage::StartScreen,
         Screen::None,
         false,
         false,
         false},
        {"the demo's game paused, then ended by a key",
         {Event::DemoBegins, Event::Start, Event::Pause, Event::DemoEnds},
         Stage::StartScreen,
         Screen::None,
         false,
         false,
         false},
        {"back to the start screen leaves hero control as it is",
         {Event::Pause, Event::BackToStart},
         Stage::StartScreen,
         Screen::None,
         false,
         false,
         true},
        {"an end of the demo with no demo changes nothing",
         {Event::Start, Event::DemoEnds},
         Stage::Playing,
         Screen::None,
         true,
         false,
         true},
    };
    for (const PhaseWalk& walk : walks) {
        GamePhase phase;
        for (Event event : walk.events) {
            // The result of tell is ignored here because some walks contain events that are
            // refused on purpose, such as a second Start during a game.
            phase.tell(event);
        }
        SCOPED_TRACE(std::string(walk.what) + ": " + named(walk.events));
        // Comparing names instead of enum values makes a failure print the stage in words.
        EXPECT_STREQ(GamePhase::nameOf(phase.stage()), GamePhase::nameOf(walk.stage));
        EXPECT_STREQ(GamePhase::nameOf(phase.screen()), GamePhase::nameOf(walk.screen));
        EXPECT_EQ(phase.started(), walk.started);
        EXPECT_EQ(phase.paused(), walk.paused);
        EXPECT_EQ(phase.running(), walk.running);
    }
}

// The flags are written where the game reads them, and a value given there before is where
// the phase goes on from (the frame loop and the tests read and set them by name).
TEST(GamePhaseTest, PublishedFlagsAreTheOnesItReadsAndWrites) {
    // The phase is moved off its initial values first, and the three variables below are given the
    // opposite of what it then holds. Each of them must therefore change when it is published,
    // which shows that the phase overwrites the variables and does not adopt what was in them.
    GamePhase phase;
    phase.tell(Event::Pause); // the cat free on the start screen
    bool started = true;
    bool paused = true;
    bool running = false;
    phase.publishTo(&started, &paused);
    phase.publishRunningTo(&running);
    EXPECT_FALSE(started) << "the phase's values move with the flags";
    EXPECT_FALSE(paused);
    EXPECT_TRUE(running);

    phase.tell(Event::Start);
    EXPECT_TRUE(started);
    EXPECT_TRUE(running);
    // From here on the variable is the phase's own storage: writing it directly, without any
    // event, must change what stage reports. A phase that kept a private copy of the flag would
    // still answer Playing.
    paused = true; // as a saved state put back would
    EXPECT_EQ(phase.stage(), Stage::Paused);
    // Running is still true at this point although paused was set by hand. Pause is expected to
    // stop the cat and leave paused true, so its direction comes from running; simply flipping
    // paused would have cleared it here.
    phase.tell(Event::Pause);
    EXPECT_FALSE(running);
    EXPECT_TRUE(paused);
}

// Each event, told where it means nothing, says so and changes nothing.
TEST(GamePhaseTest, AnEventThatMeansNothingSaysSo) {
    // The events in before only set the scene, and event is the one that must be refused. Whether
    // an event means something depends on the state: Over is refused in a new phase, where running
    // is already false, but counts after P has freed the cat.
    struct Case {
        std::vector<Event> before;
        Event event;
    };
    const Case cases[] = {
        {{Event::Start}, Event::Start},
        {{}, Event::RulesEnded},
        {{}, Event::Over},
        {{}, Event::DemoEnds},
        {{Event::DemoBegins}, Event::DemoBegins},
        {{}, Event::CloseSettings},
        {{Event::OpenSettings}, Event::OpenSettings},
        {{Event::Start}, Event::OpenSettings},
        {{Event::OpenSettings}, Event::Start},
        {{Event::OpenSettings}, Event::Pause},
    };
    for (const Case& c : cases) {
        GamePhase phase;
        for (Event event : c.before) {
            phase.tell(event);
        }
        const Stage stage = phase.stage();
        const Screen screen = phase.screen();
        // Copied by value before the event is told, because the comparison afterwards needs the
        // old flags. The copy also covers running, which can change without the stage changing.
        const bool flags[] = {phase.started(), phase.paused(), phase.running()};
        SCOPED_TRACE(named(c.before) + " then " + GamePhase::nameOf(c.event));
        // The return value alone would not be enough: an event could report false and still have
        // altered a flag, so everything is compared again below.
        EXPECT_FALSE(phase.tell(c.event));
        EXPECT_EQ(phase.stage(), stage);
        EXPECT_EQ(phase.screen(), screen);
        EXPECT_EQ(phase.started(), flags[0]);
        EXPECT_EQ(phase.paused(), flags[1]);
        EXPECT_EQ(phase.running(), flags[2]);
    }
}

} // namespace
