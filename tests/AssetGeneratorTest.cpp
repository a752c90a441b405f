// The asset generator when an asset cannot be made: it names that asset in one line on
// standard error, ends with status 1 (so the build stops there) and writes no manifest, so
// the next build generates again.

#include "ChildProcess.h"
#include "TempDir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* const kFont = "/usr/share/fonts/truetype/ocr-a/OCRA.ttf";

} // namespace

TEST(AssetGeneratorTest, AnAssetThatCannotBeMadeIsNamedAndStopsTheGenerator) {
    struct Case {
        const char* what;
        std::string font;
        // Puts something in the way of the asset in a fresh data folder.
        std::function<void(const TempDir&)> block;
        const char* line; // the start of the one line on standard error
    };
    const Case cases[] = {
        {"no font file", "/nonexistent/OCRA.ttf", [](const TempDir&) {},
         "asset generator: cannot make the font: cannot copy the font /nonexistent/OCRA.ttf"},
        {"a file where the cat's folder goes", kFont,
         [](const TempDir& data) { data.write("Models/cat", "in the way\n"); },
         "asset generator: cannot make the cat: "},
        {"a folder where the music goes", kFont,
         [](const TempDir& data) { fs::create_directories(data.path / "Media/background.wav"); },
         "asset generator: cannot make the background music: cannot write "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir data;
        c.block(data);
        ChildProcess generator(LIDORRA_ASSET_GENERATOR, {data.path.string(), c.font},
                               data.path.string());
        EXPECT_EQ(generator.wait(300.0), 1);
        EXPECT_EQ(generator.output, "");
        EXPECT_EQ(generator.errors.rfind(c.line, 0), 0u) << generator.errors;
        EXPECT_EQ(generator.errors.find('\n'), generator.errors.size() - 1)
            << "not one line: " << generator.errors;
        EXPECT_FALSE(fs::exists(data.path / ".generated-manifest"));
    }
}
