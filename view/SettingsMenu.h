#pragma once

#include "view/HelpOverlay.h"

#include <memory>
#include <string>

class Settings;
class SettingsScreen;
namespace orvel {
namespace scene {
class Text;
} // namespace scene
} // namespace orvel

// Drives the settings screen for the game: opens it, hands it the keys, the pointer and the
// clicks, finds the entry under the pointer, and says when the settings in force changed so
// that the game can follow them. Which keys the open screen takes is decided here too. Knows
// nothing of the game's phase: the coordinator asks it and tells the phase.
class SettingsMenu {
  public:
    SettingsMenu();
    ~SettingsMenu();

    SettingsMenu(const SettingsMenu&) = delete;
    SettingsMenu& operator=(const SettingsMenu&) = delete;

    // Follows the player's settings (not owned) from now on and offers the screen, which keeps
    // them in `file` (empty: kept nowhere).
    void use(Settings* playerSettings, const std::string& file);
    // There are player's settings to change: the screen can open.
    bool offered() const { return screen != nullptr; }
    // Opens the screen on its first entry. False when it is not offered.
    bool open();
    bool isOpen() const;
    // The window as it is now, which the screen shows beside the next start's.
    void windowNow(int width, int height, bool fullScreen);
    // A key pressed while the screen is open; the open screen takes every key, Escape too
    // (which takes back a wait for a key or closes the screen). True when the settings in
    // force changed.
    bool press(int key);
    // The screen took the Escape held now: holding it on must not quit the game. Lasts until
    // the game sees the key let go.
    bool holdsEscape() const { return escapeHeld; }
    void escapeLetGo() { escapeHeld = false; }
    // Whatever the player changed on the screen goes to the file, open or not (the game is
    // ending).
    void keep();
    // The pointer at height `y` (a fraction of the window's height from the top) over the
    // open screen, whose lines are `glyphHeight` of the window high: resting there chooses
    // the entry under it.
    void point(float y, float glyphHeight);
    // A click or a wheel step there: changes the entry under it one step in `direction` (-1
    // back, +1 on). True when the settings in force changed.
    bool click(float y, float glyphHeight, int direction);
    // The entry at height `y`, or -1.
    static int entryAt(float y, float glyphHeight);
    // The point (x, y), fractions of the window from its top-left corner, lies on the open
    // screen's panel as drawn with `text`: only there the pointer chooses and clicks.
    bool onPanel(float x, float y, const orvel::scene::Text& text) const;

    // The settings in force: the player's, or the defaults.
    const Settings& settings() const;
    // The names of the keys in force, as the help lists them.
    HelpOverlay::Keys helpKeys() const;
    // The screen as it is drawn (null when not offered).
    const SettingsScreen* shown() const { return screen.get(); }

  private:
    Settings* player = nullptr;             // not owned; null: the defaults
    std::unique_ptr<SettingsScreen> screen; // only with the player's settings
    bool escapeHeld = false;                // the screen took this press of Escape
};
