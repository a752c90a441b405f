#pragma once

#include "settings/KeyBindings.h"

#include <string>
#include <utility>
#include <vector>

// What the player may set, remembered between runs in the user's configuration folder
// ("$XDG_CONFIG_HOME/lidorra/settings.ini", else "~/.config/lidorra/settings.ini") as one
// "name = value" a line under a comment header. A missing file means the defaults; an entry
// that is unknown, out of range or unreadable is named in one line on standard error and
// keeps its default while the others still count.
class Settings {
  public:
    static constexpr int kDefaultWidth = 1024; // window, screen coordinates
    static constexpr int kDefaultHeight = 768;
    static constexpr int kSmallestWidth = 320;
    static constexpr int kSmallestHeight = 240;
    static constexpr int kLargestSide = 16384;
    static constexpr int kSlowestMouse = 25; // mouse speed, percent of the default
    static constexpr int kFastestMouse = 400;
    static constexpr int kLoudest = 100;     // volumes, percent of the game's own level
    static constexpr int kSmallestText = 75; // HUD text size, percent
    static constexpr int kLargestText = 200;
    // The file holds a screenful of short lines; anything much longer is not a settings file.
    static constexpr std::size_t kLargestFile = 16384; // bytes

    bool fullScreen = false; // on the next start
    int windowWidth = kDefaultWidth;
    int windowHeight = kDefaultHeight;
    int mouseSpeed = 100;     // percent
    bool invertMouse = false; // mouse up tilts the camera down
    int musicVolume = 100;    // percent
    int effectsVolume = 100;  // percent
    bool soundOn = true;
    KeyBindings keys;
    bool markHarmfulMice = false; // green mice carry a marking besides their colour
    int textSize = 100;           // the HUD's scale, percent

    // The file in the user's configuration folder; empty when neither XDG_CONFIG_HOME nor
    // HOME is set.
    static std::string defaultFile();

    // The settings in a file's text, and the names of the entries that took their defaults
    // ("line 3" for a line that is no entry at all).
    struct Parsed;
    static Parsed parse(const std::string& text);
    // The file's text: the header, then every entry.
    std::string text() const;
    // The file's text written over `previous`, the text the file holds: every line of it as it
    // was (the player's comments, entries this game does not know, lines it cannot read) but
    // the entries of these settings, which take their values here, and those `previous` lacks
    // added at its end. Just text() when `previous` is empty or the result would be too large
    // to read back.
    std::string textOver(const std::string& previous) const;

    // Reads `file` (empty: the defaults), naming in one line on standard error what could not
    // be read.
    static Settings load(const std::string& file);
    // Replaces `file` with these settings, kept over what it holds now, under a lock on its
    // folder: only the entries that differ from `base` (the settings as this game read or last
    // wrote them; nullptr: every entry) are written, so a change another game saved in the
    // meantime stays. A file there that cannot be read (too large, not a file, unreadable) is
    // first kept aside as "<file>.unread-YYYYMMDD-HHMMSS", named in one line on standard error.
    // A failure is named in one line on standard error.
    bool save(const std::string& file, const Settings* base = nullptr) const;

    // The file's text written over `previous` as textOver() does, but with only the entries
    // that differ from `base` (nullptr: every entry), and whatever its size.
    std::string mergedOver(const std::string& previous, const Settings* base) const;

    // Factors for the game: mouse speed, volumes and text size as shares of the default.
    float mouseFactor() const { return static_cast<float>(mouseSpeed) / 100.0f; }
    float musicShare() const { return soundOn ? static_cast<float>(musicVolume) / 100.0f : 0.0f; }
    float effectsShare() const {
        return soundOn ? static_cast<float>(effectsVolume) / 100.0f : 0.0f;
    }
    float textScale() const { return static_cast<float>(textSize) / 100.0f; }

    bool operator==(const Settings& other) const;
    bool operator!=(const Settings& other) const { return !(*this == other); }

  private:
    // The entry lines of text() ("name", "name = value") that differ from `base`'s, in order.
    std::vector<std::pair<std::string, std::string>> changedLines(const Settings* base) const;
};

struct Settings::Parsed {
    Settings settings;
    std::vector<std::string> problems;
};
