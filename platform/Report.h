#pragma once

#include <functional>
#include <string>

namespace platform {

// Every line the game prints for a person to read goes through here: what went wrong at
// start-up, and problems the game goes on with.

// Where a line goes.
enum class Stream { Out, Error };

// Writes `line` and a newline to `stream`, flushed.
void report(const std::string& line, Stream stream = Stream::Out);

// Writes `line` to `stream` the first time it is reported and never again, so a damaged file
// that many objects share is named once. For problems the game goes on with.
void reportOnce(const std::string& line, Stream stream = Stream::Out);

// Waits for Enter when a person is at the console (standard input is a terminal);
// returns at once otherwise, so scripts, tests and CI never hang. Runs no shell.
void pauseConsole();

// The one way a start-up error ends the program: prints the line to standard output,
// pauses the console when `pause` is set, and exits with status 1.
[[noreturn]] void fatalError(const std::string& line, bool pause = true);

// Takes every line reported from now on instead of the streams, with the stream it was
// meant for (for tests); an empty function gives the lines back to the streams.
using ReportSink = std::function<void(Stream stream, const std::string& line)>;
void captureReports(ReportSink sink);

} // namespace platform
