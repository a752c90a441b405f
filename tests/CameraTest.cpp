/*
 * Checks where the camera stands and which way it looks while the hero under it is moved and
 * turned. The fixture writes a one-triangle model, loads it as the hero, and each test makes its
 * own Camera from it. The constructor already gives a first reading; later changes to the hero or
 * to the camera's fields are compared after update().
 */
#include "view/Camera.h"

#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/RotationAxis.h"

#include "GlTestContext.h"
#include "Near.h"
#include "SceneFixture.h"
#include "TempDir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using orvel::scene::Camera;
using orvel::scene::Model;

namespace {

// The expected vectors are rounded to about four decimals; 1e-3 absorbs that and still catches a
// wrong angle or distance.
const float kCameraTolerance = 1e-3f;

void expectCameraNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    support::expectNear(actual, expected, what, kCameraTolerance);
}

// glm matrices are stored by column: column 3 holds the translation, here the camera's place in
// the world.
glm::vec3 position(const Camera& camera) {
    return glm::vec3(camera.cameraMatrix[3]);
}

// The viewing direction: the camera's local -Z in world space.
glm::vec3 forward(const Camera& camera) {
    return -glm::normalize(glm::vec3(camera.cameraMatrix[2]));
}

// The hero's body as the World places it at the start: at (0, 2.5, 0), scaled by 3.
class CameraTest : public ::testing::Test {
  protected:
    CameraTest()
        : context(8, 8), shader(fixture::buildProgram(folder, "model", fixture::kModelVertex,
                                                      fixture::kModelFragment)),
          cwd(folder.path) {
        folder.write("hero.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\n");
        hero = std::make_unique<Model>(glm::mat4(1.0f), HeroPart, shader.get(), "hero.obj");
        // Moves act in the model's own frame, so this one comes before the scale; the other way
        // round 2.5 would become 7.5.
        hero->translate(glm::vec3(0.0f, 2.5f, 0.0f));
        hero->scale(glm::vec3(3.0f));
    }

    // Members are built in this order and destroyed in reverse, so the context exists before the
    // shader and the hero are made and outlives both.
    GlTestContext context;
    TempDir folder;
    std::unique_ptr<Shader> shader;
    fixture::WorkingDirectory cwd;
    std::unique_ptr<Model> hero;
};

} // namespace

TEST_F(CameraTest, StartsBehindAndAboveTheHeroLookingTwentyDegreesDown) {
    Camera camera(hero.get());
    EXPECT_TRUE(camera.attached);
    // Distance 12 and pitch -20 give the offset below, one unit along the tilted up vector plus 12
    // units back: y = 0.9397 + 12 * 0.3420 = 5.044 and z = 0.3420 - 12 * 0.9397 = -10.934.
    EXPECT_FLOAT_EQ(camera.distance, 12.0f);
    EXPECT_FLOAT_EQ(camera.pitch, -20.0f);
    expectCameraNear(camera.target, {0.0f, 2.5f, 0.0f}, "target");
    // The hero faces +Z; its scale of 3 does not reach the camera.
    expectCameraNear(position(camera) - camera.target, {0.0f, 5.0441f, -10.9339f}, "offset");
    const glm::vec3 view = forward(camera);
    EXPECT_NEAR(std::asin(-view.y) * 180.0f / 3.14159265f, 20.0f, 1e-3f);
    EXPECT_NEAR(view.x, 0.0f, kCameraTolerance);
    EXPECT_GT(view.z, 0.0f);
    const glm::mat4 product = camera.viewMatrix * camera.cameraMatrix;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(product[c][r], c == r ? 1.0f : 0.0f, 1e-5f);
        }
    }
}

TEST_F(CameraTest, AttachedFollowsTheHerosPositionAndHeadingOnly) {
    Camera camera(hero.get());
    hero->rotate(orvel::scene::axis::kVertical, 90.0f); // now facing +X
    hero->translate(glm::vec3(0.0f, 0.0f, 2.0f));       // 6 units along +X (scaled frame)
    camera.update();
    expectCameraNear(camera.target, {6.0f, 2.5f, 0.0f}, "target");
    expectCameraNear(position(camera) - camera.target, {-10.9339f, 5.0441f, 0.0f}, "offset");
    expectCameraNear(forward(camera), {0.9397f, -0.3420f, 0.0f}, "forward");
}

TEST_F(CameraTest, DetachedKeepsTheLastReadingWhileDistanceStillActs) {
    Camera camera(hero.get());
    camera.attached = false;
    const glm::mat4 frozen = camera.cameraMatrix;
    hero->rotate(orvel::scene::axis::kVertical, 45.0f);
    hero->translate(glm::vec3(3.0f, 0.0f, 1.0f));
    camera.update();
    // Exact equality is expected because a detached camera works from the same stored hero
    // reading, distance and pitch as before.
    EXPECT_EQ(camera.cameraMatrix, frozen);
    expectCameraNear(camera.target, {0.0f, 2.5f, 0.0f}, "target");

    camera.distance = 0.0f; // one tilted unit above the hero's origin
    camera.update();
    expectCameraNear(position(camera) - camera.target, {0.0f, 0.9397f, 0.3420f}, "zoomed in");

    camera.attached = true; // snaps behind the moved hero
    camera.update();
    expectCameraNear(camera.target, glm::vec3(hero->modelMatrix[3]), "target");
    EXPECT_EQ(camera.heroRotation, hero->rotationMatrix);
}

TEST_F(CameraTest, UpVectorTiltsWithPitchWithoutLimit) {
    const struct {
        float addedPitch; // degrees added to the starting -20
        glm::vec3 up;
    } table[] = {
        {0.0f, {0.0f, 0.9397f, 0.3420f}},      {20.0f, {0.0f, 1.0f, 0.0f}},
        {-70.0f, {0.0f, 0.0f, 1.0f}},          {110.0f, {0.0f, 0.0f, -1.0f}},
        {-180.0f, {0.0f, -0.9397f, -0.3420f}},
    };
    // Up is (0, cos pitch, -sin pitch): adding -70 gives pitch -90 and up (0, 0, 1), and adding
    // -180 gives -200, which is not clamped. A new camera for each row keeps addPitch() from
    // adding up.
    for (const auto& row : table) {
        Camera camera(hero.get());
        camera.addPitch(row.addedPitch);
        camera.update();
        SCOPED_TRACE(testing::Message() << "pitch " << camera.pitch);
        EXPECT_FLOAT_EQ(camera.pitch, -20.0f + row.addedPitch);
        expectCameraNear(camera.upVector(), row.up, "up");
        EXPECT_NEAR(glm::length(camera.upVector()), 1.0f, 1e-5f);
    }
}
