#include "platform/StopSignals.h"

#include <csignal>

namespace platform {

namespace {

volatile std::sig_atomic_t stopSignal = 0; // written only by the handler

void noteStop(int signal) {
    stopSignal = signal;
}

} // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the second signal finds the default action again. SA_RESTART: calls the
    // signal interrupts carry on, as the loop notices the request at its next frame.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A closed terminal: the player is gone, the game ends as if they had pressed Escape.
    sigaction(SIGHUP, &action, nullptr);
}

void ignoreFileSizeSignal() {
    signal(SIGXFSZ, SIG_IGN);
}

bool stopRequested() {
    return stopSignal != 0;
}

} // namespace platform
