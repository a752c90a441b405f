// The build's check of the generated data against the asset generator's manifest: a file
// deleted or damaged since it was generated removes the stamps, so the next build makes the
// data again; intact data keeps them.

#include "ChildProcess.h"
#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A copy of the generated data with its manifest, and two stamps as the build keeps them.
struct DataCopy {
    DataCopy() {
        for (const char* entry : {"Models", "Media", ".generated-manifest"}) {
            fs::copy(fs::path(LIDORRA_DATA_DIR) / entry, folder.path / entry,
                     fs::copy_options::recursive);
        }
        for (const fs::path& stamp : stamps()) {
            std::ofstream(stamp).put('\n');
        }
    }
    std::vector<fs::path> stamps() const {
        return {folder.path / "Models/.generated", folder.path / "Media/.generated"};
    }
    // Runs the check; true when it kept both stamps.
    bool checkKeepsStamps() const {
        std::vector<std::string> arguments = {"--check", folder.path.string()};
        for (const fs::path& stamp : stamps()) {
            arguments.push_back(stamp.string());
        }
        ChildProcess check(LIDORRA_ASSET_GENERATOR, arguments, folder.path.string());
        EXPECT_EQ(check.wait(60.0), 0) << check.errors;
        int kept = 0;
        for (const fs::path& stamp : stamps()) {
            kept += fs::exists(stamp) ? 1 : 0;
        }
        EXPECT_TRUE(kept == 0 || kept == 2) << "both stamps go, or neither";
        return kept == 2;
    }
    TempDir folder;
};

} // namespace

TEST(AssetManifestTest, AMissingOrDamagedGeneratedFileBringsTheGeneratorBack) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"a sound deleted", [](const fs::path& data) { fs::remove(data / "Media/splash.mp3"); }},
        {"a model damaged, same size",
         [](const fs::path& data) {
             std::fstream file(data / "Models/cat/body.obj",
                               std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(100);
             file.put('#');
         }},
        {"a texture cut short",
         [](const fs::path& data) { fs::resize_file(data / "Models/cat/catFur.png", 10); }},
        {"no manifest", [](const fs::path& data) { fs::remove(data / ".generated-manifest"); }},
    };
    {
        const DataCopy intact;
        EXPECT_TRUE(intact.checkKeepsStamps()) << "intact data is not generated again";
    }
    for (const Case& c : cases) {
        const DataCopy copy;
        c.damage(copy.folder.path);
        EXPECT_FALSE(copy.checkKeepsStamps()) << c.what;
    }
}
