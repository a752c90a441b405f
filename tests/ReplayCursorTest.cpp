// The one walk over a replay that the replay session, the demo and the ghost share: the input
// of each tick in order, and after each tick the hashes the file holds for it.

#include "replay/ReplayCursor.h"
#include "replay/ReplayFile.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

ReplayFile parsed(const std::string& body) {
    std::string fault;
    std::optional<ReplayFile> replay =
        ReplayFile::parse("LIDORRA-REPLAY\nformat 2\ngame 1\nseed 1\ntickrate 60\n" + body, fault);
    EXPECT_TRUE(replay) << fault;
    return replay ? *replay : ReplayFile();
}

} // namespace

TEST(ReplayCursorTest, GivesEachTicksInputThenTheHashesHeldForIt) {
    // Two runs, a check after the second tick, and an end whose hash differs from a check
    // at the same tick (a file can hold both).
    const ReplayFile replay = parsed("h 0 000000000000000a\n"
                                     "i 2 u\n"
                                     "h 2 0000000000000002\n"
                                     "i 1 - c start\n"
                                     "h 3 0000000000000003\n"
                                     "end 3 0000000000000004\n");
    ReplayCursor cursor(&replay);
    EXPECT_EQ(cursor.played(), 0);
    // The state before the first tick has its hash too.
    EXPECT_TRUE(cursor.hashDue());
    EXPECT_EQ(cursor.differingHash(10), std::nullopt);
    EXPECT_EQ(cursor.differingHash(2), 10u);
    const struct {
        bool run;
        bool starts;
        bool hashDue;
        std::optional<std::uint64_t> against2; // differing hash for a state of 2
        std::optional<std::uint64_t> against3; // likewise for 3
    } ticks[] = {
        {true, false, false, std::nullopt, std::nullopt},
        {true, false, true, std::nullopt, 2u},
        {false, true, true, 3u, 4u}, // the check first, then the end
    };
    for (const auto& t : ticks) {
        const std::int64_t tick = cursor.played() + 1;
        SCOPED_TRACE(tick);
        const InputRecord* input = cursor.next();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(cursor.played(), tick);
        EXPECT_EQ(input->run, t.run);
        EXPECT_EQ(!input->commands.empty(), t.starts);
        EXPECT_EQ(cursor.hashDue(), t.hashDue);
        EXPECT_EQ(cursor.differingHash(2), t.against2);
        EXPECT_EQ(cursor.differingHash(3), t.against3);
    }
    EXPECT_TRUE(cursor.atEnd());
    EXPECT_EQ(cursor.next(), nullptr) << "no tick past the last run";
    EXPECT_EQ(cursor.played(), 3);

    cursor.restart(&replay);
    EXPECT_EQ(cursor.played(), 0);
    ASSERT_NE(cursor.next(), nullptr);
    EXPECT_TRUE(cursor.next()->run);

    ReplayCursor none;
    EXPECT_EQ(none.next(), nullptr);
    EXPECT_FALSE(none.hashDue());
}
