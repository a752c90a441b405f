#pragma once

namespace platform {

// SIGINT (Ctrl-C), SIGTERM and SIGHUP (the terminal closed) ask the game to end as Escape
// does: the frame loop ends, a recording is completed, and the program tears down in order.
// Only the first such signal is caught; a second ends the program at once, as it would
// without this.
void catchStopSignals();

// A write past the file-size limit (ulimit -f) fails with EFBIG instead of killing the game
// with SIGXFSZ, so a recording that reaches it stops with a word, as on a full disk.
void ignoreFileSizeSignal();

// True once a stop signal arrived.
bool stopRequested();

} // namespace platform
