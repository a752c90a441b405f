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

    // Changes `settings` (not owned) and keeps them in `file` (empty: kept nowhere).
    SettingsScreen(Settings* settings, std::string file);

    bool isOpen() const { return open; }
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

    // The title, the entries and the hint in their places for `text`'s window.
    std::vector<orvel::scene::PlacedLine> placedLines(const orvel::scene::Text& text) const;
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
};
