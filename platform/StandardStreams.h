#pragma once

namespace platform {

// Opens standard input, output and error on /dev/null where they are closed, so that the next
// file or connection the program opens (the X display, a data file) can never take their
// numbers and receive what is printed. Call first thing in main.
void openClosedStandardStreams();

// True when openClosedStandardStreams() found standard output closed: what is written there
// reaches no one.
bool standardOutputWasClosed();

} // namespace platform
