// Reading a file a user controls: whole when it is a regular file within the reader's limit,
// else the reason, without reading more than one byte past the limit or waiting on a pipe.

#include "TempDir.h"

#include "platform/RegularFile.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(RegularFileTest, ReadsWhatIsWithinItsLimitAndNamesWhyItReadsNothingElse) {
    using platform::FileProblem;
    TempDir folder;
    folder.write("ten", "0123456789");
    folder.write("empty", "");
    // A sparse file far past any limit: refused by its size, never read.
    folder.write("huge", "");
    std::filesystem::resize_file(folder.path / "huge", 1ull << 40);
    ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        const char* file;
        std::size_t limit;
        FileProblem problem;
        std::string bytes;
        int error;
    } cases[] = {
        {"at its limit", "ten", 10, FileProblem::None, "0123456789", 0},
        {"within its limit", "ten", 1000, FileProblem::None, "0123456789", 0},
        {"a byte past its limit", "ten", 9, FileProblem::TooLarge, "", 0},
        {"empty", "empty", 0, FileProblem::None, "", 0},
        {"huge", "huge", 64 << 20, FileProblem::TooLarge, "", 0},
        {"missing", "none", 10, FileProblem::Missing, "", ENOENT},
        {"a folder", ".", 10, FileProblem::NotRegular, "", 0},
        {"a named pipe", "pipe", 10, FileProblem::NotRegular, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::FileContents read =
            platform::readRegularFile((folder.path / c.file).string(), c.limit);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.error, c.error);
    }
}
