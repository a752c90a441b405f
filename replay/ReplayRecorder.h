#pragma once

#include "platform/PartialFile.h"
#include "replay/ReplayFile.h"
#include "replay/RunEncoder.h"

#include <cstdint>
#include <memory>
#include <string>

// Writes a game into a replay file as it is played: the header first, then each tick's input,
// a run of equal records written once it ends, a hash every ReplayFile::kHashInterval ticks
// and the end line when the game closes.
//
// The game goes into a temporary file beside the one named (platform::PartialFile), which
// takes that name only when the recording is finished; a file already there stays as it was
// until then. At every hash (once a second of play) what was recorded goes to the temporary
// file with an end line after it, so a game that is killed or crashes leaves a replay there
// that plays to its last hash.
class ReplayRecorder {
  public:
    // Makes the temporary file for a recording into `path`; on failure (a folder, a link, a
    // named pipe or a device at `path`, a folder that cannot be written), nothing, and `fault`
    // holds one line naming the file.
    static std::unique_ptr<ReplayRecorder> open(const std::string& path, std::string& fault);
    ~ReplayRecorder();

    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Writes the header of a game laid with `seed`, played at `tickRate` ticks a second, to
    // the file at once, so that a place too full to take it is known before the game starts.
    // False, with the temporary file deleted and fault() saying why, when it cannot.
    bool begin(const std::string& gameVersion, unsigned int seed, int tickRate);
    // The input of the next tick.
    void add(const InputRecord& input);
    // The hash of the state after `tick`; the recording so far reaches the file. False when it
    // could not (a full disk, the file-size limit, an I/O error): the file then keeps the
    // recording up to the last check that reached it, nothing more is written, and fault()
    // says so.
    bool check(std::int64_t tick, std::uint64_t hash);
    // True once a write failed during the game.
    bool stopped() const { return !file->problem().empty(); }
    // The last tick and the state after it; then the file is completed and takes the name it
    // was recorded for. False when it could not be: then fault() says why and where the
    // recording so far is kept.
    bool finish(std::int64_t tick, std::uint64_t hash);
    // One line naming the file and what went wrong; empty while nothing did.
    const std::string& fault() const { return faultLine; }

    // One line naming the unfinished recordings into the same file that earlier games left
    // beside it (how many, the newest); empty when there are none.
    std::string earlierLine() const;
    // True while the recording so far is kept in temporaryPath() (it is not when the place
    // stopped taking it before its first second).
    bool keptAny() const { return keptTick > 0; }

    // Where the recording lives until it is finished.
    const std::string& temporaryPath() const { return file->temporaryPath(); }

  private:
    ReplayRecorder(std::string path, std::unique_ptr<platform::PartialFile> file);
    void write(const std::string& text);
    void flushRun();

    std::string path;
    std::unique_ptr<platform::PartialFile> file;
    RunEncoder runs;
    std::string faultLine;
    std::int64_t keptTick = 0; // the last check that reached the file
};
