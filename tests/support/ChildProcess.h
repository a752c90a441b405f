#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Runs a program as a child with standard input from /dev/null (no one at the console) and
// standard output and standard error captured, so tests can check the real binary's lines and exit
// status.
class ChildProcess {
  public:
    // `environment` names variables set for the child on top of this process's own.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& workingDirectory,
                 const std::vector<std::pair<std::string, std::string>>& environment = {});
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits up to `timeoutSeconds` for the child to end; returns its exit status, or -1 if
    // it had to be killed (or died from a signal). Collects everything it printed.
    int wait(double timeoutSeconds);
    // True while the child has not ended.
    bool running();

    pid_t pid = -1;
    std::string output; // standard output, filled by wait()
    std::string errors; // standard error, filled by wait()

  private:
    void drainOutput();
    int outputFd = -1;
    int errorsFd = -1;
    int status = -2; // -2: not yet collected
};

// Runs a shell-free command line (program and arguments) and returns its standard output.
std::string captureOutput(const std::vector<std::string>& command);
