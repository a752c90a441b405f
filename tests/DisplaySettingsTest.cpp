/*
 * Checks how the window's size, refresh rate and full-screen choice are picked from the command
 * line and the player's settings, which sizes a display can take, and which buffers the opened
 * window has. Arguments reach the constructor as main() would pass them, program name first. An
 * argument that is no number ends the process, so those cases run as death tests.
 */
#include "app/DisplaySettings.h"
#include "platform/GlHeaders.h"
#include "settings/Settings.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

struct ParseCase {
    std::vector<const char*> args; // after the program name
    int width;
    int height;
    int refreshRate;
    bool fullscreen;
};

// The program name goes in front because argc counts it: no arguments still give argc 1, and three
// numbers give argc 4.
DisplaySettings parse(const std::vector<const char*>& args) {
    std::vector<const char*> argv{"lidorra"};
    argv.insert(argv.end(), args.begin(), args.end());
    return DisplaySettings(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(DisplaySettingsTest, ParsesTheCommandLine) {
    const std::vector<ParseCase> cases = {
        {{}, 1024, 768, 60, false},
        {{"800"}, 1024, 768, 60, false}, // fewer than three numbers: defaults
        {{"800", "600"}, 1024, 768, 60, false},
        {{"800", "600", "75"}, 800, 600, 75, false},
        {{"800", "600", "75", "-f"}, 800, 600, 75, true},
        {{"800", "600", "75", "-F"}, 800, 600, 75, false}, // case-sensitive
        {{"800", "600", "75", "x", "-f"}, 800, 600, 75, false},
        {{"800px", "600", "60"}, 800, 600, 60, false}, // trailing characters ignored
        {{" 640", "480", "7.5"}, 640, 480, 7, false},  // extraction stops at the point
        {{"0", "600", "60"}, 0, 600, 60, false},       // not validated here
        {{"-5", "600", "60"}, -5, 600, 60, false},
    };
    // The three numbers count together or not at all: two of them leave 1024x768 at 60. Here -f
    // works as the fourth word and is ignored as the fifth, after x. A number is read as far as it
    // is an int, so 800px gives 800 and 7.5 gives 7.
    for (const ParseCase& c : cases) {
        const DisplaySettings settings = parse(c.args);
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        EXPECT_EQ(settings.width, c.width);
        EXPECT_EQ(settings.height, c.height);
        EXPECT_EQ(settings.refreshRate, c.refreshRate);
        EXPECT_EQ(settings.fullscreen, c.fullscreen);
    }
}

TEST(DisplaySettingsTest, ThePlayersWindowCountsUnlessTheCommandLineGivesOne) {
    Settings chosen;
    chosen.windowWidth = 800;
    chosen.windowHeight = 600;
    chosen.fullScreen = true;
    const struct {
        std::vector<const char*> args;
        int width;
        int height;
        bool fullscreen;
        bool fromSettings;
    } cases[] = {
        {{}, 800, 600, true, true},
        {{"640", "480"}, 800, 600, true, true}, // not a size: the settings still count
        {{"640", "480", "60"}, 640, 480, false, false},
        {{"640", "480", "60", "-f"}, 640, 480, true, false},
    };
    // Three numbers replace the settings as a whole, full screen included: 640 480 60 opens a
    // window although the player chose full screen, and -f is needed to ask for it again.
    for (const auto& c : cases) {
        std::vector<const char*> argv{"lidorra"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const DisplaySettings display(static_cast<int>(argv.size()), argv.data(), chosen);
        SCOPED_TRACE(c.args.size());
        EXPECT_EQ(display.width, c.width);
        EXPECT_EQ(display.height, c.height);
        EXPECT_EQ(display.fullscreen, c.fullscreen);
        EXPECT_EQ(display.fromSettings, c.fromSettings);
    }
}

TEST(DisplaySettingsTest, AWindowMustFitTheDisplay) {
    struct Case {
        int width, height, displayWidth, displayHeight;
        bool fits;
    };
    const Case cases[] = {
        {1024, 768, 1920, 1080, true},
        {1920, 1080, 1920, 1080, true},
        {1921, 1080, 1920, 1080, false},
        {1920, 1081, 1920, 1080, false},
        {1024, 768, 800, 600, true}, // the default window opens on any display
        {1025, 600, 800, 600, false},
        {0, 600, 1920, 1080, false},
        {800, -5, 1920, 1080, false},
        {70000, 70000, 1920, 1080, false},
        {2147483647, 2147483647, 1920, 1080, false},
        {32767, 32767, 0, 0, true}, // no monitor known: only X's limit
        {32768, 600, 0, 0, false},
    };
    // Each side must be positive and fit by itself: 1920x1081 fails on 1920x1080 by one row. The
    // huge sizes would break a check by area in a 32-bit int, since 70000 * 70000 is 4.9e9.
    for (const Case& c : cases) {
        EXPECT_EQ(
            DisplaySettings::sizeFitsDisplay(c.width, c.height, c.displayWidth, c.displayHeight),
            c.fits)
            << c.width << "x" << c.height << " on " << c.displayWidth << "x" << c.displayHeight;
    }
}

TEST(DisplaySettingsTest, TheWindowHasNoDepthOrStencilBufferOfItsOwn) {
    // Everything is drawn off screen; the window only receives the finished picture.
    DisplaySettings settings = parse({"640", "480", "60"});
    // The GL calls below need a current context, and this test relies on createWindow() to set it.
    GLFWwindow* window = settings.createWindow();
    ASSERT_NE(window, nullptr);
    // The window's own framebuffer: an attachment that is not there has no bits.
    const auto bits = [](GLenum attachment, GLenum size) {
        GLint type = GL_NONE;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        GLint value = 0;
        // Asking for the size of an absent attachment is itself a GL error, which the glGetError()
        // check below would report.
        if (type != GL_NONE) {
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, size, &value);
        }
        return value;
    };
    // Framebuffer 0 is the window's own; it is queried with GL_DEPTH and GL_STENCIL, not with the
    // GL_DEPTH_ATTACHMENT names of framebuffer objects.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EXPECT_EQ(bits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE), 0);
    EXPECT_EQ(bits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glfwDestroyWindow(window);
}

TEST(DisplaySettingsDeathTest, ReportsTheFirstArgumentThatIsNoInt) {
    // The threadsafe style starts the test binary afresh for each death instead of going on in a
    // plain fork, which would lack the other threads of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct ErrorCase {
        std::vector<const char*> args;
        const char* line;
    };
    const std::vector<ErrorCase> cases = {
        {{"abc", "600", "60"}, "please use int for window width"},
        {{"abc", "xyz", "60"}, "please use int for window width"}, // later ones not examined
        {{"800", "abc", "60"}, "please use int for window height"},
        {{"800", "600", "x1"}, "please use int for refresh rate"},
    };
    // parse() must end the process itself with status 1; if it returned, the case would fail.
    for (const ErrorCase& c : cases) {
        // The line goes to standard output; send it where the death test can read it.
        EXPECT_EXIT(
            {
                dup2(STDERR_FILENO, STDOUT_FILENO);
                parse(c.args);
            },
            ::testing::ExitedWithCode(1), c.line);
    }
}
