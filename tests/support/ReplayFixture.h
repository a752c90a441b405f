#pragma once

#include "GameFixture.h"

#include "replay/InputRecord.h"
#include "settings/Settings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Records and replays whole games in the real game, built as the entry point builds it: a
// recording plays a script (each tick's input, chosen from the game as it stands) from the
// game's first tick, as `--record` does; a replay plays a file back from a freshly built
// game at a given frame time, as `--replay` does.
class ReplayFixture : public GameFixture {
  protected:
    // Each tick's input, from the ticks run so far and the game now; nothing ends the game.
    using Script =
        std::function<std::optional<InputRecord>(std::int64_t tick, orvel::loop::LoopHelper&)>;

    struct Played {
        std::int64_t ticks = 0;
        std::uint64_t hash = 0;
        std::string divergence;
    };

    // A fresh game laid with `seed`, in a hidden window of `width` x `height`.
    void freshGame(unsigned int seed, int width = kWidth, int height = kHeight);
    // Plays `script` in a fresh game laid with `seed`, recording it into `path`.
    Played record(const std::string& path, unsigned int seed, const Script& script);
    // Plays the replay at `path` in a fresh game, in frames of `frameTime` seconds.
    Played replay(const std::string& path, double frameTime, int width = kWidth,
                  int height = kHeight);

    // The player's settings the games are built with from the next fresh game on (the
    // defaults until then), as read from `file` by the entry point.
    void chooseSettings(const std::string& file);

    // Input records.
    static InputRecord press(int key);
    static InputRecord holding(bool run, bool left = false, bool right = false, bool jump = false);

  private:
    std::optional<Settings> chosen;
    std::string chosenFile;
};
