#pragma once

#include "settings/Settings.h"

#include <string>
#include <vector>

namespace orvel {
namespace scene {
class Text;
struct PlacedLine;
} // namespace scene
} // namespace orvel

// The settings screen over the scene, on a dark panel: one line per setting, the arrows choose
// (up, down) and change (left, right) them, as the pointer (over a line), a click (left: on,
// right: back) and the wheel do, and closing it keeps them in the settings file if the player
// changed something. A key entry changed waits for the next key press and takes it unless
// another action has it or a fixed command keeps it; the refusal shows below the entries.
// Pure: the coordinator draws it and applies the settings after each change.
class SettingsScreen {
  public:
    // What the line at each place sets.
    enum Entry {
        WindowMode,
        WindowSize,
        MouseSpeed,
        InvertMouse,
        MusicVolume,
        EffectsVolume,
        Sound,
        RunKey,
        TurnLeftKey,
        TurnRightKey,
        JumpKey,
        StartKey,
        PauseKey,
        ResetKeys,
        MarkHarmfulMice,
        TextSize,
    };
    static constexpr int kEntryCount = 16;
    // Steps of the percentages, per press of left or right.
    static constexpr int kMouseStep = 25;
    static constexpr int kVolumeStep = 10;
    static constexpr int kTextStep = 25;
    static constexpr float kFontScale = 0.6f;
    // The panel behind the lines: its colour and alpha, and its margin around them (window
    // fractions).
    static constexpr float kPanelShade = 0.0f;
    static constexpr float kPanelAlpha = 0.72f;
    static constexpr float kPanelMargin = 0.03f;
    // The lighter band behind the chosen entry: its shade and alpha over the panel.
    static constexpr float kBandShade = 1.0f;
    static constexpr float kBandAlpha = 0.2f;
    // The shade of an entry that does nothing as things stand (the volumes while the sound
    // is off).
    static constexpr float kInactiveShade = 0.55f;

    // A rectangle of window fractions: its top-left corner (x from the left, y from the top),
    // its width and height.
    struct Area {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        // The point lies inside, or on the edge.
        bool contains(float pointX, float pointY) const;
    };

    // Changes `settings` (not owned) and keeps them in `file` (empty: kept nowhere).
    SettingsScreen(Settings* settings, std::string file);

    bool isOpen() const { return open; }
    // The window as it is now (`width` x `height`, full screen or not), shown on the window
    // entries beside what they will be at the next start. Not told: those show alone.
    void windowNow(int width, int height, bool fullScreen);
    void show();
    // A key pressed while the screen is open (GLFW key code). Returns true when the settings
    // changed, so the game can follow them at once. Escape takes back a wait for a key, or
    // else closes the screen as Enter does.
    bool press(int key);
    // Closes the screen; the settings go to the file when they differ from those last kept.
    void close();
    // The settings go to the file when they differ from those last kept; the screen stays as
    // it is. The game ends so, however it ends, with nothing the player changed lost.
    void keep();

    // The entry whose line lies at height `y` (a fraction of the window's height from the
    // top), for glyphs `glyphHeight` high (the text's pixel height as a fraction of the
    // window's); -1 where there is none.
    static int entryAt(float y, float glyphHeight);
    // The pointer rests on `entry`: it becomes the chosen one (not while a key is awaited).
    void point(int entry);
    // A click or a wheel step on `entry`: it becomes the chosen one and changes one step in
    // `direction` (-1 back, +1 on), or, a key entry, waits for its key. Returns true when the
    // settings changed. A click while a key is awaited takes the waiting back instead.
    bool click(int entry, int direction);

    int selected() const { return current; }
    bool waitingForKey() const { return waiting; }
    // The lines drawn, the chosen one marked, and the refusal or hint below them.
    std::vector<std::string> lines() const;
    const std::string& message() const { return note; }

    // The entry does nothing as things stand: it is drawn dimmed (it still changes).
    bool inactive(int entry) const;

    // The title, the entries and the hint in their places for `text`'s window.
    std::vector<orvel::scene::PlacedLine> placedLines(const orvel::scene::Text& text) const;
    // The panel behind `placed` (as placedLines() gives them), for glyphs `glyphHeight` of the
    // window high: from above the title to below the last line, as far out as the entries'
    // column, and as far on the right as on the left.
    static Area panelAround(const std::vector<orvel::scene::PlacedLine>& placed, float glyphHeight);
    // The panel in `text`'s window: only the pointer over it chooses and clicks.
    Area panel(const orvel::scene::Text& text) const;
    // The band across `panel` behind the chosen entry, for glyphs `glyphHeight` high: the
    // same band in which the pointer chooses that entry.
    Area chosenBand(const Area& panel, float glyphHeight) const;
    // Draws the screen with the game's text, centred, on its panel.
    void draw(orvel::scene::Text* text) const;

  private:
    // Changes the chosen entry one step: `direction` -1 left, +1 right.
    bool change(int direction);
    bool takeKey(int key);
    std::string lineFor(int entry) const;

    Settings* settings; // not owned
    std::string file;
    Settings kept; // as in the file, or the defaults the game started with
    bool open = false;
    bool waiting = false; // a key entry waits for its new key
    int current = 0;
    std::string note;
    int nowWidth = 0; // the window now; 0: not told
    int nowHeight = 0;
    bool nowFullScreen = false;
};
