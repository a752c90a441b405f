#pragma once

#include <optional>
#include <string>

// The best time left of a won game, kept between runs in the user's data folder
// ("$XDG_DATA_HOME/lidorra/best-time", else "~/.local/share/lidorra/best-time"). A missing
// file means no best time yet; an unreadable or damaged one is named in one line on standard
// error, counts as none and is replaced at the next win. Writes never leave a broken file:
// the new time goes to a temporary file beside it, flushed to disk, then renamed over it.
class BestTime {
  public:
    // Reads the kept time from `file` (empty: nothing is kept, as when no home is known).
    explicit BestTime(std::string file = defaultFile());

    // The file in the user's data folder; empty when neither XDG_DATA_HOME nor HOME is set.
    static std::string defaultFile();

    // The best time left so far, in seconds.
    std::optional<double> best() const { return value; }

    // A won game's time left: kept when it beats the best so far (or there is none). A folder
    // that cannot be written is reported once; the game goes on with the time in memory.
    void recordWin(double timeLeft);

    // "Best: mm:ss", whole seconds as the clock shows them.
    static std::string text(double seconds);

    // Seconds in a kept file's text, or nothing when the text is not one such number.
    static std::optional<double> parse(const std::string& contents);

  private:
    void reportWriteFailure(const std::string& line);

    std::string file;
    std::optional<double> value;
    bool writeFailureReported = false;
};
