#pragma once

#include "replay/ReplayFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A recorded game as a link that carries it whole: the replay's text compressed with zlib and
// written in URL-safe base64 after "#run=" in a page's address, e.g.
//
//   http://127.0.0.1:8080/#run=eNpdkMEOgjAQRO...
//
// A run of a whole game takes a few hundred characters. Reading a link back keeps every
// check of a replay file (its size, format, hashes) and adds the game's version and tick
// rate: a run that this build would play differently is refused, never played in part.
class RunLink {
  public:
    static constexpr const char* kMarker = "#run=";
    // The page of a local `./web.sh`, when no other is named.
    static constexpr const char* kDefaultPage = "http://127.0.0.1:8080/";
    // The longest text a link may carry: a replay of ReplayFile::kMaxFileBytes compressed
    // as badly as zlib ever does.
    static std::size_t maxTextLength();

    // The text of a replay's bytes: what follows kMarker.
    static std::string encode(std::string_view replayText);
    // The whole link to `page` carrying `replayText`.
    static std::string link(const std::string& page, std::string_view replayText);

    // Whether a command line's `argument` names a run by its link rather than a file: it holds
    // kMarker, or it is made of base64 digits alone and no file by that name exists.
    static bool isLink(const std::string& argument);
    // The replay's bytes that a whole link or its bare text carries, never more than
    // ReplayFile::kMaxFileBytes however they unpack; on a fault nothing, and `fault` says
    // what is wrong ("is cut short").
    static std::optional<std::string> decode(std::string_view link, std::string& fault);
    // The run a link carries, with every check of a replay file, played by `gameVersion` at
    // `tickRate`; on a fault nothing, and `fault` holds one line ("Run link: is cut short").
    static std::optional<ReplayFile> read(std::string_view link, const std::string& gameVersion,
                                          int tickRate, std::string& fault);
    // Empty when `run` plays the same in a game of `gameVersion` at `tickRate`; else what
    // differs ("has 50 ticks a second; this game plays 60").
    static std::string unlike(const ReplayFile& run, const std::string& gameVersion, int tickRate);
};
