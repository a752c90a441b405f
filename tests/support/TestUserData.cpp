// The test programs never touch the user's own data and configuration folders, nor each
// other's, nor one test another's: before each test starts, the user data folder (where a won
// game's best time and best run are kept) and the configuration folder (the settings) point
// into a fresh folder, removed when the next test starts or the program ends. Child processes
// (the game started by the end-to-end tests) inherit it.
#include "TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TestUserData : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { pointAtFreshFolder(); }

    // Also before the first test, for what runs before any test starts.
    void pointAtFreshFolder() {
        auto next = std::make_unique<TempDir>();
        setenv("XDG_DATA_HOME", next->path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (next->path / "config").c_str(), 1);
        folder_ = std::move(next);
    }

  private:
    std::unique_ptr<TempDir> folder_;
};

// The listeners own what is appended to them and outlive every test.
const bool kTestUserData = [] {
    auto* listener = new TestUserData();
    listener->pointAtFreshFolder();
    ::testing::UnitTest::GetInstance()->listeners().Append(listener);
    return true;
}();

} // namespace
