#pragma once

namespace platform {

// While alive, whatever the process writes to standard error is dropped. For libraries
// that complain on the console with no way to ask them not to; keep the scope short, since
// it covers every thread.
class QuietStderr {
  public:
    QuietStderr();
    // Gives standard error back.
    ~QuietStderr();

    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int savedStderr = -1; // owned copy of the original descriptor; -1 when nothing was muted
};

} // namespace platform
