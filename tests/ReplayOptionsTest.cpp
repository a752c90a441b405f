// The replay options on the command line, taken out before the window's arguments.

#include "app/ReplayOptions.h"

#include <gtest/gtest.h>

// Runs ReplayOptions::parse over tables of command lines and compares what it hands back with the
// expected columns. A row is either a good line, whose parsed values are compared, or a bad one,
// where the fault text alone counts. In good rows the recognised options and their values leave
// the argument list, and what remains, program name first, is what the window's arguments are read
// from. The two tests share no state and differ in the options they cover: recording, replaying
// and speed here, then ghost, share and page.
TEST(ReplayOptionsTest, OptionsAreTakenOutAndTheRestKeptInOrder) {
    const struct {
        std::vector<const char*> argv;
        std::string record;
        std::string replay;
        bool fast;
        std::vector<std::string> rest;
        std::string fault;
    } cases[] = {
        {{"lidorra"}, "", "", false, {"lidorra"}, ""},
        {{"lidorra", "800", "600", "60"}, "", "", false, {"lidorra", "800", "600", "60"}, ""},
        {{"lidorra", "--record", "a.replay", "800", "600", "60", "-f"},
         "a.replay",
         "",
         false,
         {"lidorra", "800", "600", "60", "-f"},
         ""},
        {{"lidorra", "640", "--replay", "b", "480", "60", "--fast"},
         "",
         "b",
         true,
         {"lidorra", "640", "480", "60"},
         ""},
        {{"lidorra", "--record"}, "", "", false, {}, "--record needs a file name"},
        {{"lidorra", "--replay", ""},
         "",
         "",
         false,
         {},
         "--replay needs a file name or a run's link"},
        {{"lidorra", "--fast"},
         "",
         "",
         true,
         {},
         "--fast plays a replay: use it with --replay FILE"},
        {{"lidorra", "--record", "a", "--replay", "b"},
         "a",
         "b",
         false,
         {},
         "--record and --replay cannot be used together"},
        // The file name of --record read as the next option, not as a file called "--replay".
        {{"lidorra", "--record", "--replay", "b"},
         "",
         "",
         false,
         {},
         "--record and --replay cannot be used together"},
        {{"lidorra", "--replay", "--fast"},
         "",
         "",
         false,
         {},
         "--replay needs a file name or a run's link"},
        {{"lidorra", "--record", "a", "--record", "b"},
         "",
         "",
         false,
         {},
         "--record is given twice"},
        {{"lidorra", "800", "600", "60", "--fullscreen"},
         "",
         "",
         false,
         {},
         "Unknown option --fullscreen (lidorra --help lists the options)"},
        {{"lidorra", "--replay", "a", "--bogus", "--fast"},
         "",
         "",
         false,
         {},
         "Unknown option --bogus (lidorra --help lists the options)"},
        {{"lidorra", "--\x1b[2J\n"},
         "",
         "",
         false,
         {},
         "Unknown option --\\x1b[2J\\n (lidorra --help lists the options)"},
        // One dash: the window's arguments, whose rules ignore what they do not use.
        {{"lidorra", "800", "600", "60", "-F", "-x"},
         "",
         "",
         false,
         {"lidorra", "800", "600", "60", "-F", "-x"},
         ""},
    };
    // Rows are independent, so one can be added anywhere. Those with two things wrong also fix
    // which fault is reported: "--record --replay b" gives the clash between the two options, not
    // the missing file name.
    for (const auto& c : cases) {
        // The size check keeps the row holding just the program name from reading past its vector.
        // Several rows begin with the same option, so the trace alone may not single out the
        // failing one.
        SCOPED_TRACE(c.argv.size() > 1 ? c.argv[1] : "no options");
        // The vector has no null pointer after its last element, unlike the argv of main, so parse
        // has to stop by the count: in the row ending at "--record" there is no next element to
        // look at.
        const ReplayOptions options =
            ReplayOptions::parse(static_cast<int>(c.argv.size()), c.argv.data());
        // The whole message is compared, so rewording a fault in the parser means changing its row
        // too. EXPECT lets the remaining rows run after a mismatch.
        EXPECT_EQ(options.fault, c.fault);
        // The row's expected fault decides, not the parsed one: a good line that is wrongly
        // refused still has its values compared. In a fault row the other columns are not looked
        // at.
        if (!c.fault.empty()) {
            continue;
        }
        EXPECT_EQ(options.record, c.record);
        EXPECT_EQ(options.replay, c.replay);
        EXPECT_EQ(options.fast, c.fast);
        // Strings are built from the elements so that text is compared, along with count and
        // order: "640 --replay b 480 60 --fast" must leave "lidorra 640 480 60".
        EXPECT_EQ(std::vector<std::string>(options.rest.begin(), options.rest.end()), c.rest);
    }
}

// Checks that the ghost, share and page values come back exactly as typed, a link included, and
// that combinations without a meaning are refused with their own message. A ghost may go with a
// recording but not with a replay, sharing excludes both ghost and replay, and a page needs a
// share beside it. An option standing where a value is due counts as a missing value, as in
// "--share --page p".
TEST(ReplayOptionsTest, GhostShareAndPageTakeTheirValuesAndGoOnlyWhereTheyMeanSomething) {
    // There is no column for the remaining arguments, so the "640 480 60" of the first row shows
    // just that they do no harm to the ghost's value.
    const struct {
        std::vector<const char*> argv;
        std::string ghost;
        std::string share;
        std::string page;
        std::string fault;
    } cases[] = {
        {{"lidorra", "--ghost", "run.replay", "640", "480", "60"}, "run.replay", "", "", ""},
        {{"lidorra", "--record", "mine.replay", "--ghost", "http://x/#run=eN"},
         "http://x/#run=eN",
         "",
         "",
         ""},
        {{"lidorra", "--share", "a.replay"}, "", "a.replay", "", ""},
        {{"lidorra", "--page", "https://example.org/lidorra/", "--share", "a.replay"},
         "",
         "a.replay",
         "https://example.org/lidorra/",
         ""},
        {{"lidorra", "--ghost"}, "", "", "", "--ghost needs a file name or a run's link"},
        {{"lidorra", "--share", "--page", "p"}, "", "", "", "--share needs a file name"},
        {{"lidorra", "--share", "a", "--page"}, "", "", "", "--page needs the page's address"},
        {{"lidorra", "--ghost", "a", "--replay", "b"},
         "",
         "",
         "",
         "--ghost races a run in a game of yours: it cannot be used with --replay"},
        {{"lidorra", "--share", "a", "--replay", "b"},
         "",
         "",
         "",
         "--share prints a run's link and plays nothing: use it alone"},
        {{"lidorra", "--share", "a", "--ghost", "b"},
         "",
         "",
         "",
         "--share prints a run's link and plays nothing: use it alone"},
        {{"lidorra", "--page", "p"},
         "",
         "",
         "",
         "--page names the page of a shared run: use it with --share FILE"},
        {{"lidorra", "--ghost", "a", "--ghost", "b"}, "", "", "", "--ghost is given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argv.size() > 1 ? c.argv[1] : "no options");
        const ReplayOptions options =
            ReplayOptions::parse(static_cast<int>(c.argv.size()), c.argv.data());
        EXPECT_EQ(options.fault, c.fault);
        // An option that was not given is expected as an empty string, so these comparisons also
        // catch a value stored under the wrong option.
        if (c.fault.empty()) {
            EXPECT_EQ(options.ghost, c.ghost);
            EXPECT_EQ(options.share, c.share);
            EXPECT_EQ(options.page, c.page);
        }
    }
}
