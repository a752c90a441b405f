// The layout's random numbers: the C library's rand() of the desktop build, on every build.

#include "platform/PortableRandom.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>

TEST(PortableRandomTest, DrawsTheDesktopLibrarysSequence) {
    // The first draws after srand(1) and srand(267) (a committed replay's seed) on glibc.
    const struct {
        unsigned int seed;
        int draws[5];
    } rows[] = {
        {1u, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},
        {0u, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}}, // 0 counts as 1
        {267u, {364646378, 1661494685, 1694203840, 2035738010, 1856801294}},
        {4294967295u, {254925627, 1205188300, 366127624, 1401405153, 76053476}},
    };
    for (const auto& row : rows) {
        platform::PortableRandom random(row.seed);
        for (int expected : row.draws) {
            EXPECT_EQ(random.next(), expected) << "seed " << row.seed;
        }
    }
}

TEST(PortableRandomTest, ReseedingStartsTheSequenceAgain) {
    platform::PortableRandom random(99u);
    const int first = random.next();
    random.next();
    random.reseed(99u);
    EXPECT_EQ(random.next(), first);
}

#ifdef __GLIBC__
// Where the C library is the one the sequence comes from, the two agree far along, for seeds
// on both sides of 2^31.
TEST(PortableRandomTest, AgreesWithTheCLibraryWhereItIsGlibc) {
    for (unsigned int seed : {1u, 267u, 12345u, 2147483647u, 2147483648u, 4294967295u}) {
        platform::PortableRandom random(seed);
        std::srand(seed);
        for (int i = 0; i < 10000; ++i) {
            ASSERT_EQ(random.next(), std::rand()) << "seed " << seed << ", draw " << i;
        }
    }
}
#endif
