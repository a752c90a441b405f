#include "OwnDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The server's display number arrives on this descriptor once it accepts connections.
constexpr int kDisplayFd = 3;
// Starting a server takes a fraction of a second; this is for a machine loaded many times over.
constexpr int kStartTimeoutMs = 60 * 1000;

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new OwnDisplay);

bool wanted() {
    const char* value = std::getenv("LIDORRA_TEST_OWN_DISPLAY");
    return value != nullptr && std::string(value) == "1";
}

// Reads the display number Xvfb writes, up to its newline.
std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    while (true) {
        const int polled = poll(&ready, 1, kStartTimeoutMs);
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            throw std::runtime_error("Xvfb did not say its display number in time");
        }
        char c = 0;
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            throw std::runtime_error("Xvfb ended before saying its display number");
        }
        if (c == '\n') {
            return number;
        }
        number += c;
    }
}

} // namespace

void OwnDisplay::SetUp() {
    if (!wanted()) {
        return;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        std::exit(1);
    }
    const pid_t parent = getpid();
    server = fork();
    if (server < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (server == 0) {
        // The server goes with the test, however the test ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) {
            _exit(1);
        }
        const int quiet = open("/dev/null", O_RDWR | O_CLOEXEC);
        if (dup2(fds[1], kDisplayFd) < 0 || dup2(quiet, STDIN_FILENO) < 0 ||
            dup2(quiet, STDOUT_FILENO) < 0 || dup2(quiet, STDERR_FILENO) < 0) {
            _exit(1);
        }
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-noreset",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    try {
        number = readDisplayNumber(fds[0]);
    } catch (const std::exception& e) {
        // Without its own server the test would type into the shared one: stop instead.
        std::fprintf(stderr, "%s\n", e.what());
        TearDown();
        std::exit(1);
    }
    close(fds[0]);
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

void OwnDisplay::TearDown() {
    if (server <= 0) {
        return;
    }
    kill(server, SIGTERM);
    int status = 0;
    while (waitpid(server, &status, 0) < 0 && errno == EINTR) {
    }
    server = -1;
}
