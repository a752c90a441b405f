/*
 * Holds two replays: the best run, loaded from the file at construction, and the recording of the
 * game in progress. begin clears the recording, played feeds each tick's input to the encoder, and
 * check adds a state hash whenever played has returned true. On a new best, keep closes the
 * recording, copies it over the best run and writes it out.
 */
#include "replay/BestRun.h"

#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"
#include "platform/Report.h"
#include "platform/ShownText.h"
#include "platform/UserFolder.h"

#include <algorithm>

BestRun::BestRun(std::string file, bool bestTimeKept) : file(std::move(file)) {
    // The parameter hides the member and has been moved from, so the path must be read through
    // `this->`.
    if (this->file.empty()) {
        return;
    }
    const platform::FileContents contents = platform::readRegularFile(this->file, kLargestFile);
    if (contents.problem == platform::FileProblem::Missing) {
        if (bestTimeKept) {
            platform::report("Best run file " + platform::shownPath(this->file) +
                                 " is missing; no ghost until the next best time",
                             platform::Stream::Error);
        }
        return;
    }
    if (contents.problem == platform::FileProblem::NotRegular ||
        contents.problem == platform::FileProblem::Unreadable) {
        platform::report("Best run file " + platform::shownPath(this->file) +
                             " cannot be read; no ghost until the next best time",
                         platform::Stream::Error);
        return;
    }
    // Stands when no bytes came back although the file was present and readable, which leaves its
    // size as the reason. parse is handed the same string for its own reason.
    std::string fault = "is too large";
    if (contents) {
        kept = ReplayFile::parse(contents.bytes, fault);
        if (kept && kept->runs.empty()) {
            fault = "holds no tick";
            kept.reset();
        }
    }
    if (!kept) {
        platform::report("Best run file " + platform::shownPath(this->file) + " is damaged (" +
                             fault + "); no ghost until the next best time",
                         platform::Stream::Error);
    }
}

// Drops the run from memory only; the file stays as it is until keep replaces it.
void BestRun::refuseUnlike(const std::string& gameVersion, int tickRate) {
    if (!kept || (kept->gameVersion == gameVersion && kept->tickRate == tickRate)) {
        return;
    }
    platform::report("Best run file " + platform::shownPath(file) + " was played on version " +
                         platform::shownText(kept->gameVersion, platform::kShownWordLength) +
                         " at " + std::to_string(kept->tickRate) + " ticks a second; this is " +
                         gameVersion + " at " + std::to_string(tickRate) +
                         ": no ghost until the next best time",
                     platform::Stream::Error);
    kept.reset();
}

std::string BestRun::defaultFile() {
    return platform::userFile("XDG_DATA_HOME", ".local/share", kFileName);
}

void BestRun::begin(unsigned int seed, const std::string& gameVersion, int tickRate) {
    recording = ReplayFile();
    recording.gameVersion = gameVersion;
    recording.seed = seed;
    recording.tickRate = tickRate;
    // A fresh encoder, so that a run still open from an abandoned game cannot end up in this
    // recording.
    runs = RunEncoder();
}

bool BestRun::played(const InputRecord& input) {
    InputRecord stored = input;
    stored.commands.erase(
        std::remove(stored.commands.begin(), stored.commands.end(), InputRecord::Command::Pause),
        stored.commands.end());
    // add hands back a run only when this tick has ended one; until then the open run exists in
    // the encoder alone, and endRun must fetch it before the recording is complete.
    if (std::optional<ReplayFile::Run> ended = runs.add(stored)) {
        recording.runs.push_back(*ended);
    }
    recording.end.tick += 1;
    // Counted after the increment: with an interval of 60, the 60th tick is the first to return
    // true.
    return recording.end.tick % ReplayFile::kHashInterval == 0;
}

void BestRun::endRun() {
    if (std::optional<ReplayFile::Run> ended = runs.flush()) {
        recording.runs.push_back(*ended);
    }
}

void BestRun::check(std::uint64_t stateHash) {
    // A hash line ends the run before it, as the file is read.
    endRun();
    // Stamped with the number of ticks played so far, so check has to come before the next call of
    // played.
    recording.checks.push_back(ReplayFile::Check{recording.end.tick, stateHash});
}

void BestRun::keep(std::uint64_t stateHash) {
    endRun();
    recording.end.hash = stateHash;
    // Copied before the file is considered, so the ghost has its run even with no path or after a
    // failed write.
    kept = recording;
    if (file.empty()) {
        return;
    }
    const std::string text = recording.text();
    // A run longer than the reader takes would be damage at the next start.
    const std::string problem = text.size() > kLargestFile ? "the run is too long to be read back"
                                                           : platform::replaceFile(file, text);
    if (!problem.empty() && !writeFailureReported) {
        writeFailureReported = true;
        platform::report("Best run cannot be kept in " + platform::shownPath(file) + ": " + problem,
                         platform::Stream::Error);
    }
}
