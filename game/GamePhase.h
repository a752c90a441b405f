#pragma once

#include <cstddef>

namespace orvel {
namespace loop {

// The one owner of the game's phase: where the game stands (the start screen, the demo, a game
// being played or paused, a game just ended) and which screen stands over it (the settings or
// the help). Every key, the frame steps, the demo and the replay session tell it what happened;
// it moves by one table of transitions and writes the flags the rest of the game reads:
// `started` and `paused` (the simulation advances only while started and not paused) and
// `gameRunning` (the hero and the camera take input only while it is set). Those flags keep
// their long-standing quirks: P before the first game lets the cat be moved with no game on,
// and P twice before S leaves a new game paused while the cat can still move.
class GamePhase {
  public:
    enum class Stage { StartScreen, Demo, Playing, Paused, Ended };
    enum class Screen { None, Settings, Help };
    enum class Event {
        Start,         // the start key: a new game, unless one is started
        Pause,         // the pause key: hero control off and paused, or back on
        RulesEnded,    // the rules ended the game that was started
        Over,          // the game state is over: hero control stops
        BackToStart,   // the start screen again, with a game just built
        DemoBegins,    // the start screen's demo takes over
        DemoEnds,      // the demo ended: the start screen as it was
        OpenSettings,  // O while no game runs
        CloseSettings, // the settings screen closed itself
        ToggleHelp,    // F1
    };
    static constexpr std::size_t kEventCount = 10;

    // Where the flags live (not owned): the coordinator's `started` and `paused`, the input
    // side's `gameRunning`. Until told, the phase keeps them itself. Each keeps its value as
    // it moves.
    void publishTo(bool* started, bool* paused);
    void publishRunningTo(bool* running);
    // Moves by `event`; false when the event means nothing in this phase.
    bool tell(Event event);

    Stage stage() const;
    Screen screen() const;
    bool started() const { return *startedFlag; }
    bool paused() const { return *pausedFlag; }
    bool running() const { return *runningFlag; }
    bool demoPlaying() const { return demo; }
    bool settingsOpen() const { return settings; }
    bool helpShown() const { return help; }

    static const char* nameOf(Stage stage);
    static const char* nameOf(Screen screen);
    static const char* nameOf(Event event);

  private:
    bool ownStarted = false;
    bool ownPaused = false;
    bool ownRunning = false;
    bool* startedFlag = &ownStarted; // not owned once published
    bool* pausedFlag = &ownPaused;
    bool* runningFlag = &ownRunning;
    bool ended = false; // a game ended and no other began since
    bool demo = false;
    bool settings = false;
    bool help = false;
};

} // namespace loop
} // namespace orvel
