// The packed runs of a replay: every input reads back as it went in, and no run takes more
// memory than its line in a file, so a replay in memory never outgrows the file it came from.

#include "replay/RunList.h"
#include "replay/ReplayFile.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using Command = InputRecord::Command;

RunList::Run run(std::int64_t ticks, const InputRecord& input = InputRecord()) {
    return RunList::Run{ticks, input};
}

} // namespace

TEST(RunListTest, EveryRunReadsBackAsItWentInInNoMoreThanItsLine) {
    InputRecord held;
    held.run = held.turnRight = held.jump = true;
    InputRecord commands;
    commands.turnLeft = true;
    commands.commands = {Command::Start, Command::Transparency, Command::Pause, Command::Start};
    InputRecord pointer;
    pointer.pointerX = -3.0f;
    pointer.pointerY = 0.1f;
    InputRecord stick;
    stick.padYaw = 1e-7f;
    stick.padPitch = -std::numeric_limits<float>::max();
    InputRecord everything = commands;
    everything.pointerX = 1.0f;
    everything.padPitch = 2.0f;
    everything.wheel = -100000;
    InputRecord wheelUp;
    wheelUp.wheel = 64; // the first step that takes a second byte once doubled
    InputRecord wheelDown;
    wheelDown.wheel = -1;
    const struct {
        const char* name;
        RunList::Run run;
    } cases[] = {
        {"one idle tick", run(1)},
        {"a long idle run", run(1LL << 40)},
        {"ticks over one byte", run(128)},
        {"controls held", run(3, held)},
        {"commands, one twice", run(1, commands)},
        {"pointer", run(1, pointer)},
        {"stick at the float's ends", run(2, stick)},
        {"every field", run(7, everything)},
        {"wheel up", run(1, wheelUp)},
        {"wheel down", run(1, wheelDown)},
    };
    RunList list;
    for (const auto& c : cases) {
        list.push_back(c.run);
    }
    ASSERT_EQ(list.size(), std::size(cases));
    RunList::const_iterator read = list.begin();
    std::size_t lines = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(read, list.end());
        EXPECT_EQ(read->ticks, c.run.ticks);
        EXPECT_TRUE(read->input == c.run.input);
        EXPECT_EQ(read->input.commands, c.run.input.commands);
        lines += ReplayFile::runLine(c.run).size();
        RunList alone;
        alone.push_back(c.run);
        EXPECT_LE(alone.packedSize(), ReplayFile::runLine(c.run).size());
        ++read;
    }
    EXPECT_EQ(read, list.end());
    EXPECT_LE(list.packedSize(), lines);
}

TEST(RunListTest, TheShortestLinesTakeTheLeastRoom) {
    // The lines a file within the size limit can hold most of: each read into memory takes at
    // most a third of its line.
    const char* const header = "LIDORRA-REPLAY\nformat 2\ngame 1\nseed 1\ntickrate 60\n";
    std::string text = header;
    for (int i = 0; i < 1000; ++i) {
        text += i % 2 == 0 ? "i 1 -\n" : "i 1 u\n";
    }
    text += "end 1000 0000000000000000\n";
    std::string fault;
    const std::optional<ReplayFile> replay = ReplayFile::parse(text, fault);
    ASSERT_TRUE(replay) << fault;
    EXPECT_EQ(replay->runs.size(), 1000u);
    EXPECT_LE(replay->runs.packedSize() * 3, 1000u * 6);
}
