/*
 * Registers a callback that appends each reported line to its stream's string under the mutex, and
 * unregisters it on destruction, because the callback holds this object's address.
 */
#include "ReportLines.h"

ReportLines::ReportLines() {
    platform::captureReports([this](platform::Stream stream, const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        (stream == platform::Stream::Error ? errorLines : outLines) += line + "\n";
    });
}

ReportLines::~ReportLines() {
    platform::captureReports(nullptr);
}

std::string ReportLines::out() const {
    std::lock_guard<std::mutex> lock(mutex);
    return outLines;
}

std::string ReportLines::error() const {
    std::lock_guard<std::mutex> lock(mutex);
    return errorLines;
}
