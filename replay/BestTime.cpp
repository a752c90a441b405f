/*
 * Keeps the largest time left at a win, in seconds, in memory and in a small text file. The
 * constructor loads it through parse, and a file that is missing or rejected leaves no value, so
 * the next win counts as the best whatever its time. recordWin then compares, stores and writes.
 */
#include "replay/BestTime.h"

#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"
#include "platform/Report.h"
#include "platform/ShownText.h"
#include "platform/UserFolder.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

const char* const kBestTimeFileName = "best-time";
// No game lasts longer than this: a larger number in the file is damage.
constexpr double kLongestGame = 24.0 * 60.0 * 60.0;
// The file holds one number and a line end; anything longer is damage, and is not read
// further (a huge file would otherwise be read whole at every start).
constexpr std::size_t kLargestFile = 4096; // bytes

} // namespace

BestTime::BestTime(std::string file) : file(std::move(file)) {
    if (this->file.empty()) {
        return;
    }
    const platform::FileContents contents = platform::readRegularFile(this->file, kLargestFile);
    if (contents.problem == platform::FileProblem::Missing) {
        return; // no win kept yet
    }
    if (contents.problem == platform::FileProblem::NotRegular ||
        contents.problem == platform::FileProblem::Unreadable) {
        platform::report("Best time file " + platform::shownPath(this->file) +
                             " cannot be read; the next win replaces it",
                         platform::Stream::Error);
        return;
    }
    if (contents) {
        value = parse(contents.bytes);
    }
    // An oversized file ends here too: its bytes are not parsed, so there is no value.
    if (!value) {
        platform::report("Best time file " + platform::shownPath(this->file) +
                             " is damaged; the next win replaces it",
                         platform::Stream::Error);
    }
}

std::string BestTime::defaultFile() {
    return platform::userFile("XDG_DATA_HOME", ".local/share", kBestTimeFileName);
}

std::optional<double> BestTime::parse(const std::string& contents) {
    const char* start = contents.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an older error would
    // reject a good number.
    errno = 0;
    const double seconds = std::strtod(start, &end);
    // end == start means no number was found. strtod also accepts "inf" and "nan", and a NaN would
    // pass both range comparisons, hence isfinite.
    if (end == start || errno != 0 || !std::isfinite(seconds) || seconds < 0.0 ||
        seconds > kLongestGame) {
        return std::nullopt;
    }
    // Nothing but the line's end may follow the number.
    const std::string rest(end);
    // "41.235\n" and a bare "41.235" pass; "41.235 s" is rejected.
    if (rest.find_first_not_of("\r\n") != std::string::npos) {
        return std::nullopt;
    }
    return seconds;
}

std::string BestTime::text(double seconds) {
    // Fractions are cut, not rounded: 83.9 becomes 83 and shows as 01:23. Negative times show as
    // 00:00.
    const long whole = seconds < 0.0 ? 0 : static_cast<long>(seconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "Best: %02ld:%02ld", whole / 60 % 60, whole % 60);
    return buffer;
}

void BestTime::reportWriteFailure(const std::string& line) {
    if (!writeFailureReported) {
        writeFailureReported = true;
        platform::report(line, platform::Stream::Error);
    }
}

void BestTime::recordWin(double timeLeft) {
    // More time left is better; a tie keeps the earlier value and writes nothing.
    if (value && *value >= timeLeft) {
        return;
    }
    // Set before the write, so the new best holds for this session even if the file cannot be
    // replaced.
    value = timeLeft;
    if (file.empty()) {
        return;
    }
    char line[64];
    // Rounded to milliseconds: 41.23456 is stored as 41.235, so the value read at the next start
    // can differ slightly from the one in memory.
    std::snprintf(line, sizeof line, "%.3f\n", timeLeft);
    const std::string problem = platform::replaceFile(file, line);
    if (!problem.empty()) {
        reportWriteFailure("Best time cannot be kept in " +
                           platform::shownPath(std::filesystem::path(file).parent_path().string()) +
                           ": " + problem);
    }
}
