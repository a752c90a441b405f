// The replay file without a window: what a recording writes reads back as it was, and every
// kind of bad file is refused with one line that names the file and the fault.

#include "FileContents.h"
#include "TempDir.h"

#include "replay/InputRecord.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

// An input with the given controls held and everything else as InputRecord starts out; someTicks
// adds the pointer, pad, wheel and commands by hand where it wants them.
InputRecord heldRecord(bool run, bool left, bool right, bool jump) {
    InputRecord record;
    record.run = run;
    record.turnLeft = left;
    record.turnRight = right;
    record.jump = jump;
    return record;
}

// A small game: S, a run with a turn, a jump with the pointer, the pad's look and the wheel.
std::vector<InputRecord> someTicks() {
    // The ticks come to 70 + 1 + 50 + 1 + 5 = 127, the count that the bad-file cases below rely on
    // in "end 127". The 70 idle ones reach past the hash at tick 60, so one stretch of equal input
    // has to be split there.
    std::vector<InputRecord> ticks(70); // nothing held before S
    InputRecord start;
    start.commands = {InputRecord::Command::Start};
    ticks.push_back(start);
    for (int i = 0; i < 50; ++i) {
        ticks.push_back(heldRecord(true, i < 20, false, false));
    }
    InputRecord look = heldRecord(true, false, true, true);
    look.pointerX = -3.0f;
    look.pointerY = 0.1f; // not a whole pixel, nor a float with a short decimal form
    look.padYaw = 87.25f;
    look.padPitch = -1e-7f;
    look.wheel = -2;
    // Pause stands twice with Help between: a tick's commands are an ordered list, and a repeat
    // must be neither dropped nor moved on the way through the file.
    look.commands = {InputRecord::Command::Pause, InputRecord::Command::Help,
                     InputRecord::Command::Pause};
    ticks.push_back(look);
    ticks.insert(ticks.end(), 5, heldRecord(false, false, false, true));
    return ticks;
}

// Writes the ticks through the real recorder and returns the text of its file, so the tests read
// what a recording holds and not a text made up by hand.
std::string recordedText(const std::vector<InputRecord>& ticks, std::uint64_t endHash) {
    TempDir folder;
    const std::string path = (folder.path / "game.replay").string();
    std::string fault;
    std::unique_ptr<ReplayRecorder> recorder = ReplayRecorder::open(path, fault);
    EXPECT_NE(recorder, nullptr) << fault;
    recorder->begin("9.8.7", 4242u, 60);
    for (size_t i = 0; i < ticks.size(); ++i) {
        recorder->add(ticks[i]);
        // A check follows each full interval: i = 59 gives tick 60 the hash 0x1000 + 59, and i =
        // 119 gives tick 120 the hash 0x1000 + 119. As the hash depends on the tick, a check kept
        // for the wrong tick shows.
        if ((i + 1) % ReplayFile::kHashInterval == 0) {
            recorder->check(static_cast<std::int64_t>(i + 1), 0x1000u + i);
        }
    }
    // The recorder is still alive when the file is read on the next line, so finish itself must
    // have brought the end line into the file.
    EXPECT_TRUE(recorder->finish(static_cast<std::int64_t>(ticks.size()), endHash));
    return support::contentsOf(path);
}

} // namespace

TEST(ReplayFileTest, ARecordingReadsBackTickForTick) {
    const std::vector<InputRecord> ticks = someTicks();
    // This end hash uses all 16 hex digits and has its top bit set, so a reader that cut it to 32
    // bits or took it as signed would show.
    const std::string text = recordedText(ticks, 0xfedcba9876543210ull);
    std::string fault;
    const std::optional<ReplayFile> replay = ReplayFile::parse(text, fault);
    ASSERT_TRUE(replay) << fault << "\n" << text;
    EXPECT_EQ(replay->gameVersion, "9.8.7");
    EXPECT_EQ(replay->seed, 4242u);
    EXPECT_EQ(replay->tickRate, 60);
    // An assert, not an expectation: the loop below indexes ticks by the lengths of the runs that
    // were read.
    ASSERT_EQ(replay->tickCount(), static_cast<std::int64_t>(ticks.size()));
    size_t tick = 0;
    for (const ReplayFile::Run& run : replay->runs) {
        for (std::int64_t i = 0; i < run.ticks; ++i, ++tick) {
            // Equality is exact, floats included: 0.1f and -1e-7f must come back from their text
            // as the very same floats.
            EXPECT_TRUE(run.input == ticks[tick]) << "tick " << tick;
        }
    }
    // Equal ticks are written once a run, split where a hash falls: the 70 idle ticks are
    // a run of 60, the hash, and a run of 10.
    RunList::const_iterator run = replay->runs.begin();
    EXPECT_EQ(run->ticks, 60);
    EXPECT_EQ((++run)->ticks, 10);
    // With the splits at 60 and 120 the runs are 60, 10, the start tick, 20 with the turn, 29 up
    // to the second hash, 1 after it, the look tick and 5 of jumping: eight runs for 127 ticks.
    EXPECT_LE(replay->runs.size(), 9u);
    ASSERT_EQ(replay->checks.size(), 2u);
    EXPECT_EQ(replay->checks[0].tick, 60);
    EXPECT_EQ(replay->checks[0].hash, 0x1000u + 59);
    EXPECT_EQ(replay->checks[1].tick, 120);
    EXPECT_EQ(replay->end.tick, static_cast<std::int64_t>(ticks.size()));
    EXPECT_EQ(replay->end.hash, 0xfedcba9876543210ull);
    EXPECT_EQ(replay->text(), text) << "writing what was read gives the same file";

    // The same file with every line ended by CR LF, as a Windows editor saves it.
    std::string crlf;
    for (const char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const std::optional<ReplayFile> fromWindows = ReplayFile::parse(crlf, fault);
    ASSERT_TRUE(fromWindows) << fault;
    // Written again, the file has plain line ends: the carriage return is dropped on reading and
    // does not stay behind in the last field of a line.
    EXPECT_EQ(fromWindows->text(), text);
}

TEST(ReplayFileTest, BadFilesAreNamedWithTheirFaultInOneLine) {
    const std::string good = recordedText(someTicks(), 1u);
    // Changes the first place where the text stands. If it stands nowhere, find gives npos and
    // replace throws, so a case cannot quietly test the good file after the format has changed.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* name;
        std::string content;
        const char* fault;
    } cases[] = {
        {"empty", "", "is empty"},
        {"another magic word", replaced("LIDORRA-REPLAY", "LIDORRA-REPLAX"), "is not a replay"},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "is not a replay"},
        {"newer format", replaced("format 2", "format 3"),
         "has format version 3, newer than this game reads (2)"},
        {"seed no number", replaced("seed 4242", "seed 42x"),
         "has a seed that is no number (\"42x\")"},
        {"negative seed", replaced("seed 4242", "seed -1"), "has a seed that is no number"},
        {"seed too large", replaced("seed 4242", "seed 4294967296"),
         "has a seed that is no number"},
        {"garbage line", replaced("i 10 -\n", "i 10 -\n#!@ garbage\n"), "has garbage at line 9"},
        {"unknown held key", replaced("i 10 -\n", "i 10 x\n"), "has garbage at line 8"},
        {"an unknown command", replaced("c start\n", "c begin\n"), "has garbage at line 9"},
        {"an empty command", replaced("c start\n", "c start,\n"), "has garbage at line 9"},
        {"key codes in this format", replaced("c start\n", "k 83\n"), "has garbage at line 9"},
        {"a hash at the wrong tick", replaced("h 60 ", "h 61 "), "has garbage at line 7"},
        {"two hashes for one tick", replaced("h 60 ", "h 60 0000000000000000\nh 60 "),
         "has garbage at line 8"},
        {"longer than a day of play", replaced("i 10 -\n", "i 5184000 -\n"),
         "holds more than a day of play (at line 8)"},
        {"an end before the last tick", replaced("end 127 ", "end 126 "), "has garbage at"},
        {"text after the end", good + "i 1 -\n", "has garbage at line"},
        {"no end", good.substr(0, good.find("end ")), "is truncated at line"},
        {"cut in a line", good.substr(0, good.find("c start") + 4), "is truncated at line 9"},
        {"cut in the magic word", "LIDORRA-RE", "is truncated at line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        folder.write("bad.replay", c.content);
        const std::string path = (folder.path / "bad.replay").string();
        std::string fault;
        EXPECT_FALSE(ReplayFile::load(path, fault));
        // Searching backwards from position 0 can match only at the start, so this asks that the
        // line begin with the file's path; the reason may then stand anywhere in it.
        EXPECT_EQ(fault.rfind("Replay " + path + ": ", 0), 0u) << fault;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        EXPECT_EQ(fault.find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(support::contentsOf(path), c.content) << "the file was changed";
    }
}

// Format 1 held GLFW key codes, such as 83 for S and 290 for F1. The commands must come out in the
// order of their codes, and a code that gives no command drops out without making the file bad:
// "79,83,257" leaves just Start.
TEST(ReplayFileTest, TheFormerFormatsKeysReadAsTheCommandsOfTheDefaultKeys) {
    using C = InputRecord::Command;
    const std::string header = "LIDORRA-REPLAY\nformat 1\ngame 1.0.0\nseed 7\ntickrate 60\n";
    const struct {
        const char* name;
        const char* keys; // the key field of a one-tick run
        std::vector<C> commands;
    } cases[] = {
        {"start and pause", "83,80", {C::Start, C::Pause}},
        {"the arrows' turns", "263,262", {C::TurnLeft, C::TurnRight}},
        {"the fixed letters", "69,77,71", {C::Camera, C::Mute, C::Ghost}},
        {"the F-keys",
         "290,291,292,293,294,295,297,298",
         {C::Help, C::FrameTime, C::WireFrame, C::TextureSampling, C::MipMaps, C::NormalMapping,
          C::Culling, C::Transparency}},
        // The settings screen's keys, the held controls, Escape, F7 and F11 give no command:
        // a replay never opens the settings screen or quits.
        {"keys of no command", "79,257,265,264,32,256,296,300", {}},
        {"commands among others", "79,83,257", {C::Start}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = header + "i 1 - k " + c.keys + "\nend 1 0000000000000001\n";
        std::string fault;
        const std::optional<ReplayFile> replay = ReplayFile::parse(text, fault);
        ASSERT_TRUE(replay) << fault;
        ASSERT_EQ(replay->runs.size(), 1u);
        EXPECT_EQ(replay->runs.front().input.commands, c.commands);
    }
    // Format 1 knew no command names, and its key codes stay within GLFW's.
    for (const char* run : {"i 1 - c start\n", "i 1 - k 349\n", "i 1 - k 83,\n"}) {
        SCOPED_TRACE(run);
        std::string fault;
        EXPECT_FALSE(ReplayFile::parse(header + run + "end 1 0000000000000001\n", fault));
        // parse gives the bare reason; the words naming the file come with load, as the tests of
        // bad files show.
        EXPECT_EQ(fault, "has garbage at line 6");
    }
}

TEST(ReplayFileTest, AFileCutShortAnywhereIsRefused) {
    const std::string good = recordedText(someTicks(), 1u);
    std::string fault;
    ASSERT_TRUE(ReplayFile::parse(good, fault)) << fault;
    // Begins at 1 because an empty text has a fault of its own, "is empty". The last length leaves
    // out just the final newline, so even a whole end line counts as cut until it is ended.
    for (size_t length = 1; length < good.size(); ++length) {
        EXPECT_FALSE(ReplayFile::parse(good.substr(0, length), fault)) << "cut at " << length;
        EXPECT_NE(fault.find("truncated"), std::string::npos)
            << "cut at " << length << ": " << fault;
    }
}

TEST(ReplayFileTest, WhatIsNoRegularFileIsRefusedWithoutWaitingOnIt) {
    TempDir folder;
    const std::string fifo = (folder.path / "pipe.replay").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // /dev/zero gives bytes without end, so reading it to its end would not return: the kind of
    // file has to decide before the content is read.
    const struct {
        const char* name;
        std::string path;
        const char* fault;
    } cases[] = {
        {"missing", (folder.path / "missing.replay").string(),
         "cannot be opened (No such file or directory)"},
        // Opening a FIFO with no writer would wait for ever; it is refused at once.
        {"FIFO", fifo, "is not a regular file"},
        {"folder", folder.path.string(), "is not a regular file"},
        {"device", "/dev/zero", "is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string fault;
        EXPECT_FALSE(ReplayFile::load(c.path, fault));
        EXPECT_EQ(fault, "Replay " + c.path + ": " + c.fault);
    }
}

// open itself must give no recorder and a reason, so that nobody plays a whole game and learns
// only afterwards that it was not kept.
TEST(ReplayFileTest, ARecordingThatCannotBeWrittenIsKnownAtOnce) {
    TempDir folder;
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing folder", (folder.path / "no" / "such" / "game.replay").string()},
        {"a folder", folder.path.string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string fault;
        EXPECT_EQ(ReplayRecorder::open(c.path, fault), nullptr);
        // Just the start is compared, as the system's own reason follows in the brackets.
        EXPECT_EQ(fault.rfind("Cannot record into " + c.path + " (", 0), 0u) << fault;
    }
}
