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
    return std::unique_ptr<ReplayRecorder>(new ReplayRecorder(path, std::move(file)));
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

void ReplayRecorder::flushRun() {
    if (const std::optional<ReplayFile::Run> ended = runs.flush()) {
        write(ReplayFile::runLine(*ended));
    }
}

void ReplayRecorder::check(std::int64_t tick, std::uint64_t hash) {
    flushRun();
    const ReplayFile::Check check{tick, hash};
    write(ReplayFile::checkLine(check));
    // Ended here for now: the next flush writes over this end line.
    file->flush(ReplayFile::endLine(check));
}

bool ReplayRecorder::finish(std::int64_t tick, std::uint64_t hash) {
    flushRun();
    const std::string problem = file->complete(ReplayFile::endLine(ReplayFile::Check{tick, hash}));
    if (problem.empty()) {
        return true;
    }
    faultLine = cannotRecordInto(path, problem) + "; the recording so far is kept in " +
                platform::shownPath(file->temporaryPath());
    return false;
}
