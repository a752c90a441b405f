#include "replay/ReplayRecorder.h"

#include <cerrno>
#include <cstring>

std::unique_ptr<ReplayRecorder> ReplayRecorder::open(const std::string& path, std::string& fault) {
    std::FILE* file = std::fopen(path.c_str(), "we");
    if (file == nullptr) {
        fault = "Cannot record into " + path + " (" + std::strerror(errno) + ")";
        return nullptr;
    }
    return std::unique_ptr<ReplayRecorder>(new ReplayRecorder(file));
}

ReplayRecorder::ReplayRecorder(std::FILE* file) : file(file) {}

ReplayRecorder::~ReplayRecorder() {
    if (file != nullptr) {
        std::fclose(file);
    }
}

void ReplayRecorder::write(const std::string& text) {
    if (file != nullptr && std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
        failed = true;
    }
}

void ReplayRecorder::begin(const std::string& gameVersion, unsigned int seed, int tickRate) {
    write(ReplayFile::headerText(gameVersion, seed, tickRate));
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
    write(ReplayFile::checkLine(ReplayFile::Check{tick, hash}));
}

bool ReplayRecorder::finish(std::int64_t tick, std::uint64_t hash) {
    flushRun();
    write(ReplayFile::endLine(ReplayFile::Check{tick, hash}));
    if (file != nullptr) {
        failed = std::fflush(file) != 0 || failed;
        failed = std::fclose(file) != 0 || failed;
        file = nullptr;
    }
    return !failed;
}
