#include "platform/Report.h"

#include "platform/ThreadPool.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <unistd.h>

namespace platform {

void pauseConsole() {
    if (!isatty(STDIN_FILENO)) {
        return;
    }
    std::cout << "Press Enter to continue . . ." << std::flush;
    int c;
    do {
        c = std::getchar();
    } while (c != '\n' && c != EOF);
}

void fatalError(const std::string& line, bool pause) {
    // Loading workers finish the file in hand and stop before the libraries are torn down.
    ThreadPool::stopAll();
    std::cout << line << std::endl;
    if (pause) {
        pauseConsole();
    }
    std::exit(1);
}

void reportOnce(const std::string& line) {
    static std::set<std::string> reported; // the game reports from one thread only
    if (reported.insert(line).second) {
        std::cout << line << std::endl;
    }
}

} // namespace platform
