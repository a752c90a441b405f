// The real game that a test starts never plays the start screen's demo, however long the test
// waits on the start screen (a slow machine may take minutes), unless the test asks for it by
// setting LIDORRA_DEMO itself: child processes inherit this process's environment.
#include <cstdlib>

namespace {

struct QuietStartScreen {
    QuietStartScreen() { setenv("LIDORRA_DEMO", "0", 1); }
};

const QuietStartScreen kQuietStartScreen;

} // namespace
