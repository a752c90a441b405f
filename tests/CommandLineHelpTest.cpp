// The real binary answers --help and --version at once: exit status 0, the answer on standard
// output, and no window (no display is given, and the folder holds no data).

#include "ChildProcess.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

TEST(CommandLineHelpTest, HelpAndVersionAnswerWithoutOpeningAWindow) {
    struct Case {
        std::vector<std::string> args;
        std::string firstLine; // empty: the version line
    };
    const std::vector<Case> cases = {
        {{"--help"}, "Usage: lidorra [WIDTH HEIGHT REFRESH [-f]]"},
        {{"-h"}, "Usage: lidorra [WIDTH HEIGHT REFRESH [-f]]"},
        {{"800", "600", "60", "--help"}, "Usage: lidorra [WIDTH HEIGHT REFRESH [-f]]"},
        {{"abc", "-h"}, "Usage: lidorra [WIDTH HEIGHT REFRESH [-f]]"},
        {{"--version"}, ""},
        {{"--version", "--help"}, ""},
    };
    TempDir emptyFolder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " ... " + c.args.back());
        ChildProcess game(LIDORRA_BINARY, c.args, emptyFolder.path.string(), {{"DISPLAY", ""}});
        EXPECT_EQ(game.wait(20.0), 0);
        EXPECT_EQ(game.errors, "");
        const std::string firstLine = game.output.substr(0, game.output.find('\n'));
        if (c.firstLine.empty()) {
            EXPECT_TRUE(
                std::regex_match(game.output, std::regex("lidorra [0-9]+\\.[0-9]+\\.[0-9]+\n")))
                << game.output;
        } else {
            EXPECT_EQ(firstLine, c.firstLine);
            // The usage names what a player needs to know.
            for (const char* needed :
                 {"-f", "--version", "--record FILE", "--replay RUN", "--fast", "--ghost RUN",
                  "--share FILE", "--page URL", "Space", "Esc", "LIDORRA_SEED", "LIDORRA_DEMO",
                  "XDG_DATA_HOME", "XDG_CONFIG_HOME", "lidorra/best-time", "settings.ini"}) {
                EXPECT_NE(game.output.find(needed), std::string::npos) << needed;
            }
        }
    }
}

TEST(CommandLineHelpTest, AnAnswerThatCannotBeWrittenEndsWithStatusOneAndALine) {
    // A full disk behind standard output, and standard output closed, as the shell leaves them.
    const struct {
        const char* name;
        const char* redirection;
        const char* option;
        const char* line;
    } cases[] = {
        {"help into a full disk", ">/dev/full", "--help",
         "lidorra: write error: No space left on device\n"},
        {"version into a full disk", ">/dev/full", "--version",
         "lidorra: write error: No space left on device\n"},
        {"help into a closed output", ">&-", "--help",
         "lidorra: write error: Bad file descriptor\n"},
        {"version into a closed output", ">&-", "--version",
         "lidorra: write error: Bad file descriptor\n"},
    };
    TempDir emptyFolder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChildProcess game(
            "/bin/sh",
            {"-c", std::string("exec \"$0\" \"$1\" ") + c.redirection, LIDORRA_BINARY, c.option},
            emptyFolder.path.string(), {{"DISPLAY", ""}});
        EXPECT_EQ(game.wait(20.0), 1);
        EXPECT_EQ(game.errors, c.line);
    }
}

TEST(CommandLineHelpTest, OtherWordsStartTheGameAndUnknownOptionsAreNamed) {
    // Words with one dash are the window's arguments, which ignore what they do not use: the
    // game starts as before, and without its data folder it stops with its usual line. An
    // unknown option (two dashes) is named before anything else happens.
    const struct {
        std::vector<std::string> args;
        std::string output; // empty: anything but the usage
    } cases[] = {
        {{"-hv", "-v"}, ""},
        {{"--helpme"}, "Unknown option --helpme (lidorra --help lists the options)\n"},
        {{"--record", "--replay", "x.replay"}, "--record and --replay cannot be used together\n"},
    };
    TempDir emptyFolder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        ChildProcess game(LIDORRA_BINARY, c.args, emptyFolder.path.string(), {{"DISPLAY", ""}});
        EXPECT_EQ(game.wait(20.0), 1);
        EXPECT_EQ(game.output.find("Usage:"), std::string::npos) << game.output;
        if (!c.output.empty()) {
            EXPECT_EQ(game.output, c.output);
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(emptyFolder.path)) << "a file was written";
}
