#include "platform/Report.h"

#include "platform/ThreadPool.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <set>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {
std::mutex reportMutex; // lines come whole, from any thread
ReportSink sink;        // guarded by reportMutex; empty: the streams
} // namespace

void report(const std::string& line, Stream stream) {
    std::lock_guard<std::mutex> lock(reportMutex);
    if (sink) {
        sink(stream, line);
        return;
    }
    (stream == Stream::Error ? std::cerr : std::cout) << line << std::endl;
}

void reportOnce(const std::string& line, Stream stream) {
    static std::set<std::string> reported; // guarded by reportMutex
    {
        std::lock_guard<std::mutex> lock(reportMutex);
        if (!reported.insert(line).second) {
            return;
        }
    }
    report(line, stream);
}

void pauseConsole() {
#ifdef __EMSCRIPTEN__
    // A browser page has no console to wait at (its standard input would be a dialog box).
    return;
#endif
    if (!isatty(STDIN_FILENO)) {
        return;
    }
    std::cout << "Press Enter to continue . . ." << std::flush;
    int c;
    do {
        c = std::getchar();
    } while (c != '\n' && c != EOF);
}

void fatalError(const std::string& line, bool pause) {
    // Loading workers finish the file in hand and stop before the libraries are torn down.
    ThreadPool::stopAll();
    report(line);
    if (pause) {
        pauseConsole();
    }
    std::exit(1);
}

void captureReports(ReportSink newSink) {
    std::lock_guard<std::mutex> lock(reportMutex);
    sink = std::move(newSink);
}

} // namespace platform
