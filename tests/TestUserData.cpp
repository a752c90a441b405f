// The test programs never touch the user's own data folder: before any test runs, the user
// data folder (where a won game's best time is kept) points into the build tree. Child
// processes (the game started by the end-to-end tests) inherit it.
#include <cstdlib>

namespace {

struct TestUserData {
    TestUserData() { setenv("XDG_DATA_HOME", LIDORRA_BUILD_DIR "/test-user-data", 1); }
};

const TestUserData kTestUserData;

} // namespace
