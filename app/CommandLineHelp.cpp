/*
 * Answers the help and version questions of the command line and turns the outcome into an exit
 * status. The scan picks a text, an empty text meaning that nothing was asked, and a single write
 * sends it out. Whether that write reached its destination decides between status 0 and an error
 * line with status 1. No state is kept between calls.
 */
#include "app/CommandLineHelp.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#ifndef LIDORRA_VERSION
#error "LIDORRA_VERSION is set by the build"
#endif

// LIDORRA_VERSION has to be a string literal or convert to one, since it is appended to a
// std::string. ReplaySession takes its kGameVersion from the same macro, so the version printed
// here is the one replays are compared with.
std::string CommandLineHelp::versionText() {
    return std::string("lidorra ") + LIDORRA_VERSION + "\n";
}

// Adjacent literals join into one string, so each line needs its own \n. The text is kept by hand:
// the default 1024 768 60 repeats the initial values in DisplaySettings, and the option names
// repeat those matched in ReplayOptions::parse, so a change there needs one here.
std::string CommandLineHelp::usageText() {
    return "Usage: lidorra [WIDTH HEIGHT REFRESH [-f]]\n"
           "       lidorra [--record FILE] [--ghost RUN] [WIDTH HEIGHT REFRESH [-f]]\n"
           "       lidorra --replay RUN [--fast] [WIDTH HEIGHT REFRESH [-f]]\n"
           "       lidorra --share FILE [--page URL]\n"
           "       lidorra --help | --version\n"
           "\n"
           "Lidorra with Sir Pelluric: a cat runs, turns and jumps across a swimming pool and\n"
           "has 90 seconds to catch six mice. Green mice cost a life, hearts give one, clocks\n"
           "add 25 seconds; falling into the water loses the game.\n"
           "\n"
           "Arguments:\n"
           "  WIDTH HEIGHT REFRESH  window size in screen coordinates and refresh rate in Hz;\n"
           "                        read only when all three are given (default 1024 768 60)\n"
           "  -f                    after the three numbers: full screen at that refresh rate\n"
           "  --record FILE         keep the game as it is played in FILE, a replay; the file\n"
           "                        is complete at Escape, Ctrl-C or SIGTERM (until then it\n"
           "                        is FILE.partial-XXXXXX, which plays to its last second)\n"
           "  --replay RUN          watch RUN (a replay file, or a run's link or its text) at\n"
           "                        the game's pace, its result on screen until a key; then\n"
           "                        print its end state\n"
           "  --fast                with --replay: as fast as it runs, a picture per 100 ms,\n"
           "                        and no wait at the end\n"
           "  --ghost RUN           play on RUN's layout, racing RUN's ghost\n"
           "  --share FILE          print the link that carries the replay in FILE: the page\n"
           "                        plays it, and so does --replay LINK\n"
           "  --page URL            with --share: the page of the link (default\n"
           "                        http://127.0.0.1:8080/, where ./web.sh serves it)\n"
           "  -h, --help            print this help and exit\n"
           "  --version             print the version and exit\n"
           "\n"
           "Keys:\n"
           "  S start a game        P pause / resume     Arrow up run     Arrow left/right turn\n"
           "  Space jump            Mouse turn and tilt  Wheel zoom       E attach camera\n"
           "  M mute / unmute       F1 help overlay      F2 frame rate    F3-F9 render switches\n"
           "  F11 full screen       O settings           G ghost of your best run\n"
           "  Esc quit\n"
           "  A gamepad plays too: left stick or d-pad runs and turns, A jumps, Start starts,\n"
           "  Back pauses, the right stick looks around.\n"
           "\n"
           "Environment:\n"
           "  LIDORRA_SEED   an unsigned integer: the same layout of the pool on every run\n"
           "  XDG_DATA_HOME  where the best time and run are kept (default ~/.local/share)\n"
           "  XDG_CONFIG_HOME  where the settings are kept (default ~/.config)\n"
           "  LIDORRA_DEMO   0: the start screen never plays its demo\n"
           "  LIDORRA_DEMO_AFTER  seconds on the start screen before the demo (for tests;\n"
           "                 default 20)\n"
           "\n"
           "Your best time is kept in $XDG_DATA_HOME/lidorra/best-time and the game that won\n"
           "it in best-run.replay beside it (without XDG_DATA_HOME, in\n"
           "~/.local/share/lidorra/), your settings\n"
           "in $XDG_CONFIG_HOME/lidorra/settings.ini (without it, ~/.config/lidorra/).\n";
}

// An empty optional and a status of 0 mean different things: the caller must test whether a value
// is present, not whether it is zero.
std::optional<int> CommandLineHelp::answer(int argc, const char* const* argv, std::ostream& out,
                                           std::ostream& errors, bool outputOpen) {
    std::string text;
    // Starts past the program name and stops once a text is chosen: with "800 --version --help"
    // the version is picked at i = 2 and "--help" is never looked at. Position does not matter, so
    // "--record --help" prints the help too.
    for (int i = 1; i < argc && text.empty(); ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            text = usageText();
        } else if (std::strcmp(argv[i], "--version") == 0) {
            text = versionText();
        }
    }
    // Empty can stand for "not asked" because neither text is ever empty.
    if (text.empty()) {
        return std::nullopt;
    }
    // Successful calls do not reset errno, so a value left from earlier work could be named below
    // as the cause of a failed write.
    errno = 0;
    if (outputOpen) {
        // Without the flush the text could sit in the buffer, and a full disk would show only
        // after 0 had been returned.
        out << text << std::flush;
    }
    if (outputOpen && out) {
        return 0;
    }
    // No errno from a closed output: nothing was even tried.
    const int error = !outputOpen || errno == 0 ? EBADF : errno;
    errors << "lidorra: write error: " << std::strerror(error) << std::endl;
    return 1;
}
