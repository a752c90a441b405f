// The test programs never touch the user's own data folder, nor each other's: before any
// test runs, the user data folder (where a won game's best time is kept) points to a fresh
// folder of this process, removed at its end. Child processes (the game started by the
// end-to-end tests) inherit it.
#include "TempDir.h"

#include <cstdlib>

namespace {

struct TestUserData {
    TestUserData() { setenv("XDG_DATA_HOME", folder.path.c_str(), 1); }
    TempDir folder;
};

const TestUserData kTestUserData;

} // namespace
