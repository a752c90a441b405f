// Every line the game draws over its scene has a place of its own: at each stage of a game,
// with and without a notice and the help, at the smallest, usual and largest text sizes and
// in a small and a usual window, no two lines' boxes cross and none leaves the window.

#include "GameFixture.h"
#include "TempDir.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "game/RunResults.h"
#include "input/KeyCommands.h"
#include "passes/Text.h"
#include "replay/BestTime.h"
#include "settings/Settings.h"
#include "view/StatusMessage.h"

#include <GLFW/glfw3.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The test parameter: the size of the window a whole run of the tests is laid out in.
struct Size {
    int width;
    int height;
};

enum class Stage { Start, Playing, Paused, Over, Won };

const char* nameOf(Stage stage) {
    switch (stage) {
    case Stage::Start:
        return "start";
    case Stage::Playing:
        return "playing";
    case Stage::Paused:
        return "paused";
    case Stage::Over:
        return "over";
    case Stage::Won:
        return "won";
    }
    // Reached only by a value outside the enumerators. With no default label above, a compiler can
    // warn when a new stage is left without a name.
    return "";
}

// Runs each test once per window size. The loop is given the address of `settings`, so a test
// changes the text size by writing the member and then calling applySettings().
class OverlayLayoutTest : public GameFixture, public ::testing::WithParamInterface<Size> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        build(false, GetParam().width, GetParam().height);
        loop->useSettings(&settings, ""); // kept nowhere
        // A best time to show under the start prompt, beaten by the won game (a new best).
        loop->results->bestTime = std::make_unique<BestTime>((data.path / "best").string());
        loop->results->bestTime->recordWin(57.0);
    }

    // Calls the key handler directly with a press and no release, so no real keyboard input or
    // event polling is involved.
    void press(int key) { orvel::loop::onKey(context->window, key, 0, GLFW_PRESS, 0); }
    void advance() { step(1, 1.0 / 60.0); }

    // From the start screen to `stage`.
    void reach(Stage stage) {
        // Going back to the start screen first lets a stage be reached from whatever stage the
        // previous combination ended in.
        loop->showStartScreen();
        // Taken before the S press and written to after it, so this relies on a new game keeping
        // the same GameState object.
        GameState* state = loop->gameState;
        switch (stage) {
        case Stage::Start:
            return;
        case Stage::Playing:
            press(GLFW_KEY_S);
            return;
        case Stage::Paused:
            press(GLFW_KEY_S);
            press(GLFW_KEY_P);
            return;
        case Stage::Over:
            press(GLFW_KEY_S);
            // Set only once the game is running; the frame that follows is what turns the flag
            // into the end of the game. The win below works the same way, with no mice left.
            state->fellIntoWater = true; // the longest cause
            advance();
            return;
        case Stage::Won:
            press(GLFW_KEY_S);
            state->miceLeft = 0;
            advance();
            return;
        }
    }

    // The boxes of every line the next frame draws, named, crossing none of the others and
    // inside the window.
    void expectApart(const std::string& name) {
        // `boxes` is filled in the order of `lines`, so one index names both a box and its text in
        // the messages below.
        const std::vector<orvel::scene::PlacedLine> lines = loop->overlayLines();
        std::vector<orvel::scene::TextBox> boxes;
        for (const orvel::scene::PlacedLine& line : lines) {
            boxes.push_back(loop->text->box(line));
            const orvel::scene::TextBox& box = boxes.back();
            EXPECT_TRUE(box.insideWindow())
                << name << ": \"" << line.text << "\" at " << box.left << ", " << box.top << " to "
                << box.right << ", " << box.bottom;
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a box with itself: four lines
            // give six comparisons.
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(boxes[i].intersects(boxes[j]))
                    << name << ": \"" << lines[i].text << "\" crosses \"" << lines[j].text << "\"";
            }
        }
    }

    TempDir data;
    Settings settings;
};

} // namespace

// Three text sizes, five stages, and the notice and the help each off and on make 60 layouts per
// window size. The name built for each one tells in a failure which layout broke.
TEST_P(OverlayLayoutTest, NoTwoLinesCrossAndNoneLeavesTheWindow) {
    const Stage stages[] = {Stage::Start, Stage::Playing, Stage::Paused, Stage::Over, Stage::Won};
    const int textSizes[] = {75, 100, 200};
    for (const int textSize : textSizes) {
        settings.textSize = textSize;
        // Writing the setting alone is not relied on to reach the loop; it is applied before any
        // line of this size is measured.
        loop->applySettings();
        for (const Stage stage : stages) {
            for (const bool notice : {false, true}) {
                for (const bool help : {false, true}) {
                    std::ostringstream name;
                    name << nameOf(stage) << (notice ? " with a notice" : "")
                         << (help ? " under the help" : "") << " at " << textSize << " %";
                    reach(stage);
                    if (notice) {
                        loop->statusMessage->show("Texture Sampling to BILINEAR");
                    }
                    // F1 toggles the help, so it is pressed only when the current state differs
                    // from the wanted one.
                    if (help != loop->showHelp) {
                        press(GLFW_KEY_F1);
                    }
                    // Stops the test here, since the boxes would otherwise be checked under a name
                    // that does not match what is shown.
                    ASSERT_EQ(loop->showHelp, help);
                    expectApart(name.str());
                    // Closes the help again, so that the next stage is reached by its key presses
                    // without the help on screen.
                    if (loop->showHelp) {
                        press(GLFW_KEY_F1);
                    }
                }
            }
        }
    }
}

TEST_P(OverlayLayoutTest, ANoticeDuringThePauseStandsBelowIt) {
    reach(Stage::Paused);
    loop->statusMessage->show("Texture Sampling to NEAREST");
    const std::vector<orvel::scene::PlacedLine> lines = loop->overlayLines();
    // These point into `lines`, which must stay alive and unchanged until the last check. A line
    // that is not drawn leaves its pointer null, which the assertions catch before any box is
    // measured.
    const orvel::scene::PlacedLine* paused = nullptr;
    const orvel::scene::PlacedLine* notice = nullptr;
    const orvel::scene::PlacedLine* resume = nullptr;
    for (const orvel::scene::PlacedLine& line : lines) {
        if (line.text == "GAME PAUSED") {
            paused = &line;
        } else if (line.text == "Texture Sampling to NEAREST") {
            notice = &line;
        } else if (line.text == "Press 'P' to resume") {
            resume = &line;
        }
    }
    ASSERT_NE(paused, nullptr);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(resume, nullptr) << "the pause does not say how to go on";
    // Tops and bottoms grow down the window, so the order from above is pause, notice, resume
    // prompt. Boxes that just touch still pass.
    EXPECT_GE(loop->text->box(*notice).top, loop->text->box(*paused).bottom);
    EXPECT_GE(loop->text->box(*resume).top, loop->text->box(*notice).bottom);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OverlayLayoutTest,
                         ::testing::Values(Size{640, 480}, Size{1024, 768}),
                         [](const ::testing::TestParamInfo<Size>& size) {
                             // The suffix of the test's name, such as 640x480. It has to be unique
                             // for each size and may hold no spaces or punctuation, hence the
                             // plain "x" between the numbers.
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });
