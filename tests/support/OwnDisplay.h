#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

// Gives the test process an X server of its own when LIDORRA_TEST_OWN_DISPLAY is 1: a fresh
// Xvfb whose display number becomes DISPLAY before any test runs, stopped after the last.
// The tests that type keys, move the pointer, take the focus or go full screen get one
// each, so they run beside each other and beside the rest without a lock on the keyboard.
class OwnDisplay : public ::testing::Environment {
  public:
    void SetUp() override;
    void TearDown() override;

  private:
    pid_t server = -1;
};
