/*
 * Forks a child whose output goes into two pipes, then polls it. wait() alternates between
 * running(), which collects the exit status once, and drainOutput(), which empties the pipes into
 * `output` and `errors`. `status` ties them together: while it is -2 the child still has to be
 * collected, and afterwards its process id is not used again.
 */
#include "ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The pointers are borrowed from `program` and `args`, which must stay unchanged until exec; the
// closing null marks the end of the list.
std::vector<char*> argvOf(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

// This process's environment with `added` set on top, as "NAME=value" strings.
std::vector<std::string>
environmentWith(const std::vector<std::pair<std::string, std::string>>& added) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        // "HOME=/tmp" gives "HOME". An inherited entry that `added` names is left out, so the
        // child does not get two values for it.
        const std::string name = text.substr(0, text.find('='));
        const bool replaced = std::any_of(added.begin(), added.end(),
                                          [&](const auto& pair) { return pair.first == name; });
        if (!replaced) {
            entries.push_back(text);
        }
    }
    for (const auto& pair : added) {
        entries.push_back(pair.first + "=" + pair.second);
    }
    return entries;
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingDirectory,
                           const std::vector<std::pair<std::string, std::string>>& environment) {
    int fds[2];
    int errorFds[2];
    if (pipe(fds) != 0 || pipe(errorFds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<char*> argv = argvOf(program, arguments);
    // Built before the fork: the child only calls what is safe between fork and exec.
    const std::vector<std::string> entries = environmentWith(environment);
    std::vector<char*> envp;
    envp.reserve(entries.size() + 1);
    for (const std::string& entry : entries) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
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
        // wait() reports 126 for a folder that cannot be entered and 127 when exec fails. _exit
        // skips the exit handlers and the buffered output copied from the parent.
        if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) {
            _exit(126);
        }
        execvpe(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // With the parent's write ends closed, a read can reach end of file once the child is gone.
    // Non-blocking reads let drainOutput() return while the child is alive but silent.
    close(fds[1]);
    close(errorFds[1]);
    outputFd = fds[0];
    errorsFd = errorFds[0];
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
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return false;
}

int ChildProcess::wait(double timeoutSeconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // Draining on each round matters: a child that fills a pipe blocks in its write and would not
    // end. The drain after the loop takes what it printed last.
    while (running()) {
        drainOutput();
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            // Marks the child as collected, so the destructor does not signal a process id that
            // may be in use again.
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    drainOutput();
    return status;
}

// An empty command throws from at(0). The exit status is ignored, and after 30 seconds the child
// is killed and what it printed so far is returned.
std::string captureOutput(const std::vector<std::string>& command) {
    ChildProcess child(command.at(0), {command.begin() + 1, command.end()}, "");
    child.wait(30.0);
    return child.output;
}
