// The picture stays the same: whole frames of a fixed layout, at a fixed water time, from
// several camera positions and in every render toggle state, compared with reference frames
// kept beside the tests (see ReferenceFrame.h).
//
// After a change meant to alter the picture, renew the references: run this test with
// LIDORRA_RENEW_REFERENCES=1 set, look at the new files, and commit them with the change.
// With LIDORRA_FRAMES_TO=FOLDER set instead, the frames are written into that folder and
// compared with nothing (scripts/frame-mae.sh measures them against a set of references).

#include "ReferenceFrame.h"
#include "GameFixture.h"
#include "Screenshot.h"

#include "game/LoopHelper.h"
#include "input/InputHandler.h"
#include "input/KeyCommands.h"
#include "platform/GlHeaders.h"
#include "render/Shader.h"
#include "render/ShaderManager.h"
#include "view/Camera.h"

#include <GLFW/glfw3.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kFrameWidth = 400;
constexpr int kFrameHeight = 300;
constexpr float kStep = 1.0f / 60.0f;
// The water's clock, seconds times 10 as the game sends it.
constexpr float kWaterTime = 1234.5f;

class ReferenceFrameTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        build(false, kFrameWidth, kFrameHeight);
    }

    void press(int key) { orvel::loop::onKey(context->window, key, 0, GLFW_PRESS, 0); }
    // One step of the running game: the camera and the matrices follow what changed.
    void advance() { step(1, kStep); }

    // Draws the frame and compares it with its reference (or writes it when renewing).
    void expectFrame(const std::string& name) {
        const GLuint water = loop->shaderManager->getShader("Water")->program;
        glUseProgram(water);
        glUniform1f(glGetUniformLocation(water, "time"), kWaterTime);
        loop->render();
        support::expectReferenceFrame(Screenshot::readFramebuffer(kFrameWidth, kFrameHeight), name);
    }
};

} // namespace

TEST_F(ReferenceFrameTest, TheStartScreen) {
    expectFrame("start");
}

TEST_F(ReferenceFrameTest, CameraPositions) {
    press(GLFW_KEY_S);
    advance();
    expectFrame("behind-the-cat");

    input->turnHero(120.0f, 0);
    advance();
    expectFrame("turned");

    loop->camera->addPitch(-25.0f);
    loop->camera->distance *= 1.6f;
    advance();
    expectFrame("high-and-far");

    input->turnHero(-150.0f, 0);
    loop->camera->addPitch(30.0f);
    loop->camera->distance *= 0.5f;
    advance();
    expectFrame("low-and-near");
}

TEST_F(ReferenceFrameTest, EveryRenderToggleState) {
    press(GLFW_KEY_S);
    advance();
    // Each toggle on its own, from the game's defaults; each key press is taken back (F5
    // goes round its three states) before the next.
    struct Case {
        const char* name;
        int key;
        int presses;
    };
    const Case cases[] = {
        {"help", GLFW_KEY_F1, 1},           {"no-frame-rate", GLFW_KEY_F2, 1},
        {"wire-frame", GLFW_KEY_F3, 1},     {"nearest-sampling", GLFW_KEY_F4, 1},
        {"mipmap-nearest", GLFW_KEY_F5, 1}, {"mipmap-off", GLFW_KEY_F5, 2},
        {"no-normal-maps", GLFW_KEY_F6, 1}, {"no-culling", GLFW_KEY_F8, 1},
        {"no-blending", GLFW_KEY_F9, 1},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.presses; ++i) {
            press(c.key);
        }
        expectFrame(c.name);
        const int back = c.key == GLFW_KEY_F5 ? 3 - c.presses : 1;
        for (int i = 0; i < back; ++i) {
            press(c.key);
        }
    }
}
