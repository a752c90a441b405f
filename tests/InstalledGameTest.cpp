// The game as a player installs it: `cmake --install` into a prefix, and the Debian package
// from cpack unpacked into a folder. The lidorra command is started from another folder, with
// the game's optional arguments, shows the start prompt and quits with Escape.

#include "ChildProcess.h"
#include "GameWindow.h"
#include "Screenshot.h"
#include "TempDir.h"
#include "TextProbe.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The HUD's font in an install, and where Debian's fonts-ocr-a keeps it.
const char* const kInstalledFont = "share/lidorra/Models/fonts/OCRAStd.otf";
const char* const kSystemFont = "/usr/share/fonts/truetype/ocr-a/OCRA.ttf";

// Runs a command to its end; returns its exit status and keeps what it printed.
int run(const std::string& program, const std::vector<std::string>& arguments,
        const fs::path& folder, std::string* printed = nullptr) {
    ChildProcess command(program, arguments, folder.string());
    const int status = command.wait(600.0);
    if (printed != nullptr) {
        *printed = command.output + command.errors;
    }
    return status;
}

// Where an install put the game: its prefix and the folder of the lidorra command in it.
struct Installed {
    fs::path prefix;
    const char* commandFolder;
};

// Installs the build into `prefix`.
Installed installWithCmake(const fs::path& scratch) {
    fs::path prefix = scratch / "prefix";
    std::string printed;
    EXPECT_EQ(run("cmake", {"--install", LIDORRA_BUILD_DIR, "--prefix", prefix.string()}, scratch,
                  &printed),
              0)
        << printed;
    // A copy of the font, as the prefix may be on a system without fonts-ocr-a.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(prefix / kInstalledFont)));
    return {prefix, "bin"};
}

// Builds the Debian package and unpacks it into a folder that stands for the root; the
// command is where Debian puts games.
Installed unpackDebianPackage(const fs::path& scratch) {
    const fs::path packages = scratch / "packages";
    std::string printed;
    EXPECT_EQ(run("cpack",
                  {"-G", "DEB", "-B", packages.string(), "--config",
                   std::string(LIDORRA_BUILD_DIR) + "/CPackConfig.cmake"},
                  scratch, &printed),
              0)
        << printed;
    fs::path deb;
    for (const auto& entry : fs::directory_iterator(packages)) {
        if (entry.path().extension() == ".deb") {
            deb = entry.path();
        }
    }
    EXPECT_FALSE(deb.empty()) << printed;
    const fs::path root = scratch / "root";
    EXPECT_EQ(run("dpkg-deb", {"-x", deb.string(), root.string()}, scratch), 0);
    std::string depends;
    run("dpkg-deb", {"-f", deb.string(), "Depends"}, scratch, &depends);
    // The run-time libraries come from the executable's links.
    for (const char* library :
         {"libglfw3", "libassimp5", "libopenal1", "libfreeimage3", "fonts-ocr-a"}) {
        EXPECT_NE(depends.find(library), std::string::npos) << depends;
    }
    for (const char* file : {"share/man/man6/lidorra.6.gz", "share/doc/lidorra/copyright",
                             "share/doc/lidorra/changelog.gz"}) {
        EXPECT_TRUE(fs::exists(root / "usr" / file)) << file;
    }
    EXPECT_FALSE(fs::exists(root / "usr/bin")) << "the command belongs in usr/games";
    // The font is fonts-ocr-a's, which the package depends on: the link points where that
    // package puts it, which stands in the unpacked root as it would on the system.
    const fs::path font = root / "usr" / kInstalledFont;
    EXPECT_TRUE(fs::is_symlink(font));
    fs::create_directories(root / "usr/share/fonts/truetype/ocr-a");
    fs::copy_file(kSystemFont, root / "usr/share/fonts/truetype/ocr-a/OCRA.ttf");
    EXPECT_TRUE(fs::is_regular_file(font)) << "the link does not reach the font";
    return {root / "usr", "games"};
}

} // namespace

TEST(InstalledGameTest, TheLidorraCommandStartsTheGameFromAnyFolder) {
    struct Case {
        const char* how;
        std::function<Installed(const fs::path&)> install;
    };
    const Case cases[] = {
        {"cmake --install", installWithCmake},
        {"Debian package", unpackDebianPackage},
    };
    // Notices are drawn centred at 1.5 times the font size.
    const TextProbe prompt(kGameWidth, kGameHeight, "Press 'S' to start the game...",
                           TextProbe::kCentred, 0.6f, 1.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TempDir scratch;
        const Installed installed = c.install(scratch.path);
        const fs::path& prefix = installed.prefix;
        const fs::path command = prefix / installed.commandFolder / "lidorra";
        EXPECT_TRUE(fs::exists(command));
        for (const char* file :
             {"share/lidorra/Shader/Water.frag", "share/lidorra/Models/cat/body.obj",
              "share/lidorra/Media/splash.mp3", "share/applications/org.example.lidorra.desktop",
              "share/metainfo/org.example.lidorra.metainfo.xml", "share/man/man6/lidorra.6.gz",
              "share/icons/hicolor/48x48/apps/lidorra.png",
              "share/icons/hicolor/64x64/apps/lidorra.png",
              "share/icons/hicolor/128x128/apps/lidorra.png",
              "share/icons/hicolor/256x256/apps/lidorra.png"}) {
            EXPECT_TRUE(fs::exists(prefix / file)) << file;
        }

        // Started from a folder that has nothing of the game.
        TempDir elsewhere;
        ChildProcess game(command.string(),
                          {std::to_string(kGameWidth), std::to_string(kGameHeight), "60"},
                          elsewhere.path.string());
        const std::string window = findGameWindow(game.pid, 120.0);
        ASSERT_FALSE(window.empty()) << "no window; output: " << game.output << game.errors;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        bool shown = false;
        while (!shown && std::chrono::steady_clock::now() < deadline && game.running()) {
            shown = prompt.shownIn(Screenshot(window));
        }
        EXPECT_TRUE(shown) << "no start prompt";

        captureOutput({"xdotool", "windowfocus", "--sync", window});
        // Held until the game has seen it: a slow frame polls the key only once per frame.
        captureOutput({"xdotool", "keydown", "Escape"});
        const int status = game.wait(60.0);
        captureOutput({"xdotool", "keyup", "Escape"});
        EXPECT_EQ(status, 0);
        EXPECT_EQ(game.output, "");
    }
}
