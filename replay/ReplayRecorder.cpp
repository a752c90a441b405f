/*
 * Turns a game in progress into replay text and hands it to a partial file. After open(), begin()
 * writes the header, add() takes the ticks in order, check() pushes what was gathered to the file
 * with a hash, and finish() completes it. Input goes through a RunEncoder, so a tick given to
 * add() is written only when its run ends. Once the file reports a problem, check() and finish()
 * return false at once, and faultLine keeps what was said when recording stopped.
 */
#include "replay/ReplayRecorder.h"

#include "platform/ShownText.h"

namespace {

std::string cannotRecordInto(const std::string& path, const std::string& problem) {
    return "Cannot record into " + platform::shownPath(path) + " (" + problem + ")";
}

} // namespace

std::unique_ptr<ReplayRecorder> ReplayRecorder::open(const std::string& path, std::string& fault) {
    std::string problem;
    std::unique_ptr<platform::PartialFile> file = platform::PartialFile::create(path, problem);
    if (!file) {
        fault = cannotRecordInto(path, problem);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<ReplayRecorder>(new ReplayRecorder(path, std::move(file)));
}

std::string ReplayRecorder::earlierLine() const {
    const std::vector<std::string>& earlier = file->earlierFiles();
    if (earlier.empty()) {
        return "";
    }
    const std::size_t count = earlier.size();
    // Names the last entry as the newest, which relies on earlierFiles() listing the oldest first.
    return "Recording into " + platform::shownPath(path) + ": " + std::to_string(count) +
           (count == 1 ? " earlier recording into it was" : " earlier recordings into it were") +
           " never finished; " + (count == 1 ? "it is " : "the newest is ") +
           platform::shownPath(earlier.back()) + ", which plays with --replay";
}

ReplayRecorder::ReplayRecorder(std::string path, std::unique_ptr<platform::PartialFile> file)
    : path(std::move(path)), file(std::move(file)) {}

ReplayRecorder::~ReplayRecorder() = default;

void ReplayRecorder::write(const std::string& text) {
    file->append(text);
}

bool ReplayRecorder::begin(const std::string& gameVersion, unsigned int seed, int tickRate) {
    write(ReplayFile::headerText(gameVersion, seed, tickRate));
    if (!file->flush("")) {
        faultLine = cannotRecordInto(path, file->problem());
        file->discard();
        return false;
    }
    return true;
}

void ReplayRecorder::add(const InputRecord& input) {
    if (const std::optional<ReplayFile::Run> ended = runs.add(input)) {
        write(ReplayFile::runLine(*ended));
    }
}

// Has to run before a hash or end line is written, so that the input of the ticks it covers stands
// above it. Equal input is split there: 100 equal ticks with a check after 60 become a run of 60
// and a run of 40.
void ReplayRecorder::flushRun() {
    if (const std::optional<ReplayFile::Run> ended = runs.flush()) {
        write(ReplayFile::runLine(*ended));
    }
}

bool ReplayRecorder::check(std::int64_t tick, std::uint64_t hash) {
    if (stopped()) {
        return false;
    }
    flushRun();
    const ReplayFile::Check check{tick, hash};
    write(ReplayFile::checkLine(check));
    // Ended here for now: the next flush writes over this end line.
    if (file->flush(ReplayFile::endLine(check))) {
        // Moves only after a flush that succeeded, so a later failure names a tick the file really
        // holds.
        keptTick = tick;
        return true;
    }
    if (keptTick == 0) {
        // Nothing but the header: no tick of the game to keep.
        file->discard();
        faultLine = cannotRecordInto(path, file->problem()) +
                    "; recording stopped before a second of the game was kept";
        return false;
    }
    faultLine = cannotRecordInto(path, file->problem()) + "; recording stopped, the game up to " +
                "tick " + std::to_string(keptTick) + " is kept in " +
                platform::shownPath(file->temporaryPath());
    return false;
}

bool ReplayRecorder::finish(std::int64_t tick, std::uint64_t hash) {
    if (stopped()) {
        // Said already when it stopped; the file keeps what it had then.
        return false;
    }
    flushRun();
    const std::string problem = file->complete(ReplayFile::endLine(ReplayFile::Check{tick, hash}));
    if (problem.empty()) {
        return true;
    }
    faultLine = cannotRecordInto(path, problem) + "; the recording so far is kept in " +
                platform::shownPath(file->temporaryPath());
    return false;
}
