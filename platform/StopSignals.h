#pragma once

namespace platform {

// SIGINT (Ctrl-C) and SIGTERM ask the game to end as Escape does: the frame loop ends, a
// recording is completed, and the program tears down in order. Only the first such signal
// is caught; a second ends the program at once, as it would without this.
void catchStopSignals();

// True once a stop signal arrived.
bool stopRequested();

} // namespace platform
