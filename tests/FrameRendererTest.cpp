// The frame drawn from its parts alone, with no coordinator: the pool world, a camera on the
// cat, the matrices and uniforms, and the start screen's lines over the scene come out as the
// game's own start screen.

#include "GlTestContext.h"
#include "ReferenceFrame.h"
#include "Screenshot.h"
#include "TestSeeds.h"

#include "game/GameState.h"
#include "passes/FrameRenderer.h"
#include "passes/FrameUniforms.h"
#include "passes/Frustum.h"
#include "passes/SkyBox.h"
#include "passes/Text.h"
#include "platform/GlHeaders.h"
#include "render/Light.h"
#include "render/Model.h"
#include "render/SceneObject.h"
#include "render/Shader.h"
#include "render/ShaderManager.h"
#include "render/TargetLimit.h"
#include "settings/Settings.h"
#include "view/Camera.h"
#include "view/OverlayLayers.h"
#include "view/PromptLines.h"
#include "world/Hero.h"
#include "world/World.h"

#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr float kFieldOfView = 70.0f;
constexpr float kNear = 0.1f;
constexpr float kFar = 250.0f;
// The water's clock, as the reference frames were drawn with it.
constexpr float kWaterTime = 1234.5f;

// The data folder is the working directory before anything reads a file.
struct InDataFolder {
    InDataFolder() { std::filesystem::current_path(LIDORRA_DATA_DIR); }
};

class FrameRendererTest : public ::testing::Test {
  protected:
    FrameRendererTest() {
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
    }

    // The camera's matrices and the lamp's, sent to every program; the frustum follows.
    void aimCamera() {
        const float aspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);
        const glm::mat4 projection =
            glm::perspective(glm::radians(kFieldOfView), aspect, kNear, kFar);
        frustum.setCameraInternals(kFieldOfView, aspect, kNear, kFar);
        const glm::vec3 eye(camera.cameraMatrix[3]);
        frustum.updatePlanes(eye, camera.target, camera.upVector());
        lightSpace = orvel::scene::FrameRenderer::lightSpaceFor(world.lamp->position());
        orvel::scene::FrameUniforms uniforms;
        uniforms.projection = projection;
        uniforms.viewProjection = projection * camera.viewMatrix;
        uniforms.cameraToWorld = glm::inverse(camera.viewMatrix);
        uniforms.skyViewProjection = projection * glm::mat4(glm::mat3(camera.viewMatrix));
        uniforms.lightSpaceMatrix = lightSpace;
        uniforms.cameraPosition = eye;
        uniforms.eyeDirection = eye - camera.target;
        uniforms.lampPosition = world.lamp->position();
        uniforms.lightDirection = world.lamp->lightDirection;
        uniforms.lightColor = world.lamp->lightColor;
        uniforms.waterTime = kWaterTime;
        uniforms.uploadTo(shaders);
    }

    // The objects the frustum lets through, in the world's order.
    std::vector<orvel::scene::SceneObject*> inSight() {
        std::vector<orvel::scene::SceneObject*> objects;
        for (orvel::scene::SceneObject* object : world.getObjects()) {
            if (frustum.containsSphere(object->position(), object->radius) !=
                orvel::loop::SphereTest::Outside) {
                objects.push_back(object);
            }
        }
        return objects;
    }

    InDataFolder inDataFolder;
    GlTestContext context{kWidth, kHeight};
    ShaderManager shaders;
    orvel::scene::SkyBox sky{shaders.getShader("SkyBox")};
    World world{&shaders, kOpenRunSeed};
    orvel::scene::Camera camera{world.hero->body};
    orvel::loop::Frustum frustum;
    glm::mat4 lightSpace{1.0f};
};

} // namespace

TEST_F(FrameRendererTest, TheStartScreenDrawnFromItsPartsMatchesItsReference) {
    orvel::scene::FrameRenderer frame(&shaders, &sky, kWidth, kHeight,
                                      orvel::scene::TargetLimit::ofDriver());
    orvel::scene::Text text(shaders.getShader("Font"), frame.drawnWidth, frame.drawnHeight);
    GameState game(&world, &text, nullptr);
    const OverlayLayers overlays(&text);
    aimCamera();
    const std::vector<orvel::scene::SceneObject*> objects = inSight();

    orvel::scene::FrameRenderer::Input input;
    input.objects = &objects;
    input.lightSpaceMatrix = lightSpace;
    int overlayCalls = 0;
    input.overlays = [&] {
        ++overlayCalls;
        game.drawHud();
        OverlayLayers::Layers layers;
        PromptLines::Stage stage;
        stage.startScreen = true;
        stage.settingsOffered = false; // as the game built without a settings file
        PromptLines::fill(layers, stage, Settings());
        layers.frameRate = 0;
        overlays.draw(layers);
    };
    frame.draw(input);

    EXPECT_EQ(overlayCalls, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    support::expectReferenceFrame(Screenshot::readFramebuffer(kWidth, kHeight), "start");
}
