#include "platform/ReportOnce.h"

#include <iostream>
#include <set>

namespace platform {

void reportOnce(const std::string& line) {
    static std::set<std::string> reported; // the game reports from one thread only
    if (reported.insert(line).second) {
        std::cout << line << std::endl;
    }
}

} // namespace platform
