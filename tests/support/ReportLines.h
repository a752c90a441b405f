#pragma once

#include "platform/Report.h"

#include <mutex>
#include <string>

// The lines the game reports while one of these lives, taken from the report module instead
// of the streams, kept apart by the stream each was meant for.
class ReportLines {
  public:
    ReportLines();
    ~ReportLines();
    ReportLines(const ReportLines&) = delete;
    ReportLines& operator=(const ReportLines&) = delete;

    // The lines meant for standard output (or error) so far, each ended by a newline.
    std::string out() const;
    std::string error() const;

  private:
    mutable std::mutex mutex;
    std::string outLines;   // guarded by mutex
    std::string errorLines; // guarded by mutex
};
