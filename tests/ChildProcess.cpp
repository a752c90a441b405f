/*
 * Runs another program and collects its standard output and error in two strings. The constructor
 * forks and returns at once; wait() then polls running() and drains both pipes until the child
 * ends or time runs out, and the destructor kills a child still running. A status of -2 means the
 * end is not yet collected, -1 a death by signal or timeout.
 */
#include "ChildProcess.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The pointers lead into the caller's strings, which must outlive the array; execvp needs the
// closing null.
std::vector<char*> argvOf(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingDirectory) {
    int fds[2];
    int errorFds[2];
    if (pipe(fds) != 0 || pipe(errorFds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<char*> argv = argvOf(program, arguments);
    pid = fork();
    if (pid == 0) {
        int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        dup2(fds[1], STDOUT_FILENO);
        dup2(errorFds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        close(errorFds[0]);
        close(errorFds[1]);
        if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) {
            // _exit skips the exit handlers and stdio buffers copied from the parent.
            _exit(126);
        }
        execvp(program.c_str(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    close(errorFds[1]);
    outputFd = fds[0];
    errorsFd = errorFds[0];
    // Without O_NONBLOCK a read from a silent child would block drainOutput(), and wait() would
    // miss its deadline.
    fcntl(outputFd, F_SETFL, O_NONBLOCK);
    fcntl(errorsFd, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    if (running()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (outputFd >= 0) {
        close(outputFd);
    }
    if (errorsFd >= 0) {
        close(errorsFd);
    }
}

void ChildProcess::drainOutput() {
    char buffer[4096];
    ssize_t n;
    while ((n = read(outputFd, buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<size_t>(n));
    }
    while ((n = read(errorsFd, buffer, sizeof buffer)) > 0) {
        errors.append(buffer, static_cast<size_t>(n));
    }
}

bool ChildProcess::running() {
    if (status != -2) {
        return false;
    }
    int raw = 0;
    pid_t done = waitpid(pid, &raw, WNOHANG);
    if (done == 0) {
        return true;
    }
    // The child is reaped now; the stored status keeps later calls from waiting on or killing a
    // pid that may be reused.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return false;
}

int ChildProcess::wait(double timeoutSeconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (running()) {
        // Draining during the run keeps the child from blocking on a full pipe; the drain after
        // the loop takes its last output.
        drainOutput();
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    drainOutput();
    return status;
}

std::string captureOutput(const std::vector<std::string>& command) {
    ChildProcess child(command.at(0), {command.begin() + 1, command.end()}, "");
    child.wait(30.0);
    return child.output;
}
