// The test programs never touch the user's own data and configuration folders, nor each
// other's: before any test runs, the user data folder (where a won game's best time is kept)
// and the configuration folder (the settings) point into a fresh folder of this process,
// removed at its end. Child processes (the game started by the
// end-to-end tests) inherit it.
#include "TempDir.h"

#include <cstdlib>

namespace {

struct TestUserData {
    TestUserData() {
        setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder.path / "config").c_str(), 1);
    }
    TempDir folder;
};

const TestUserData kTestUserData;

} // namespace
