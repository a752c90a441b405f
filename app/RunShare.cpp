/*
 * Loads the run that the options ask to share and prints it as a link, or lets the program go on
 * when none is asked.
 */
#include "app/RunShare.h"

#include "app/ReplayOptions.h"
#include "app/ReplaySession.h"
#include "platform/Report.h"
#include "replay/RunLink.h"

#include <string>

std::optional<int> RunShare::answer(const ReplayOptions& options, std::ostream& out) {
    if (options.share.empty()) {
        return std::nullopt;
    }
    std::string fault;
    const std::optional<ReplayFile> run = ReplaySession::loadRun(options.share, true, fault);
    if (!run) {
        // fatalError ends the program, so run holds a value below.
        platform::fatalError(fault);
    }
    const std::string page = options.page.empty() ? RunLink::kDefaultPage : options.page;
    out << RunLink::link(page, run->text()) << std::endl;
    return 0;
}
