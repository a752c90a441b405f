// The shadow map keeps the casters that never move from one frame to the next and draws only
// what moved, came or left: along a whole recorded game, with the render toggles flipped and
// the window resized on the way, every frame's map equals, texel for texel, the map drawn
// from scratch as every caster in sight drawn into a cleared map.

#include "ReplayFixture.h"
#include "TestSeeds.h"
#include "WindowEvents.h"

#include "game/LoopHelper.h"
#include "input/ReplaySteps.h"
#include "passes/ShadowCache.h"
#include "passes/ShadowMapBuffer.h"
#include "platform/GlHeaders.h"
#include "render/Model.h"
#include "render/SceneObject.h"
#include "render/ShaderManager.h"
#include "replay/ReplayFile.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using orvel::loop::LoopHelper;
using orvel::scene::SceneObject;
using orvel::scene::ShadowCache;
using orvel::scene::ShadowMapBuffer;

namespace {

constexpr int kSmallWidth = 320; // a small map keeps reading it back cheap
constexpr int kSmallHeight = 240;

// Every texel of a depth texture, as the driver holds it.
std::vector<GLuint> texelsOf(GLuint texture, int width, int height) {
    std::vector<GLuint> texels(static_cast<size_t>(width) * static_cast<size_t>(height));
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texels;
}

// What a frame does besides playing on.
enum class Change { None, WireFrame, Sampling, MipMaps, Culling, Resize };

class ShadowCacheTest : public ReplayFixture {
  protected:
    // Keeps where each object stood as the frame drew it: the cat is drawn between two ticks,
    // and stands elsewhere once the frame is over.
    void watchPlacements() {
        loop->frame->beforeObjectDraw = [this](const SceneObject& object) {
            drawnAt[&object] = object.modelMatrix;
        };
    }

    // The map drawn as it was before anything was kept: cleared, then every caster of the
    // frame's visible set drawn at the place the frame drew it.
    std::vector<GLuint> drawnFromScratch() {
        const ShadowMapBuffer& map = *loop->frame->shadowMap;
        if (reference == nullptr || reference->shadowWidth != map.shadowWidth ||
            reference->shadowHeight != map.shadowHeight) {
            reference.reset();
            reference =
                std::make_unique<ShadowMapBuffer>(nullptr, map.screenWidth, map.screenHeight);
        }
        Shader* depth = loop->shaderManager->getShader("SimpleDepthShader");
        Shader* cutOutDepth = loop->shaderManager->getShader("CutOutDepthShader");
        const GLint minFilter = loop->textureMinFilter();
        const GLint magFilter = loop->textureSampling == 1 ? GL_LINEAR : GL_NEAREST;
        reference->bindForShadowPass();
        for (SceneObject* object : loop->visibleObjects) {
            const glm::mat4 now = object->modelMatrix;
            const auto drawn = drawnAt.find(object);
            if (drawn != drawnAt.end()) {
                object->modelMatrix = drawn->second;
            }
            auto* model = dynamic_cast<orvel::scene::Model*>(object);
            if (model != nullptr && model->hasCutOuts()) {
                object->setTextureFilter(minFilter, magFilter);
            }
            object->drawDepth(depth, cutOutDepth);
            object->modelMatrix = now;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glCullFace(GL_BACK);
        return texelsOf(reference->depthMap, reference->shadowWidth, reference->shadowHeight);
    }

    // Applies a frame's change as its key (or the window) would.
    void apply(Change change) {
        switch (change) {
        case Change::None:
            break;
        case Change::WireFrame:
            loop->wireFrame = !loop->wireFrame;
            break;
        case Change::Sampling:
            loop->textureSampling = 1 - loop->textureSampling;
            break;
        case Change::MipMaps:
            loop->mipMapQuality = (loop->mipMapQuality + 1) % 3;
            break;
        case Change::Culling:
            loop->frustumCulling = !loop->frustumCulling;
            break;
        case Change::Resize: {
            const int width = loop->frame->framebufferWidth == kSmallWidth ? 400 : kSmallWidth;
            const int height = loop->frame->framebufferWidth == kSmallWidth ? 300 : kSmallHeight;
            ASSERT_TRUE(resizeWindow(context->window, width, height));
            // The shadow map follows once the size has held; here at once.
            loop->resizeTo(width, height, glfwGetTime());
            loop->resizeTo(width, height, glfwGetTime() + LoopHelper::kShadowResizeDelay);
            break;
        }
        }
    }

    std::map<const SceneObject*, glm::mat4> drawnAt;
    std::unique_ptr<ShadowMapBuffer> reference;
};

TEST_F(ShadowCacheTest, EveryFrameOfARecordedGameHasTheMapDrawnFromScratch) {
    const std::string path = std::string(LIDORRA_TEST_REPLAYS) + "/win.replay";
    std::string fault;
    const std::optional<ReplayFile> replay = ReplayFile::load(path, fault);
    ASSERT_TRUE(replay) << fault;
    freshGame(replay->seed, kSmallWidth, kSmallHeight);
    orvel::loop::ReplaySteps steps(input.get(), loop.get(), &*replay, path, nullptr);
    watchPlacements();

    // Frame numbers at which something changes besides the game, each undone a few frames
    // later (the resize grows the window, then shrinks it back).
    const std::map<int, Change> changes = {
        {20, Change::WireFrame}, {24, Change::WireFrame}, {40, Change::Sampling},
        {44, Change::Sampling},  {60, Change::MipMaps},   {63, Change::MipMaps},
        {66, Change::MipMaps},   {80, Change::Culling},   {86, Change::Culling},
        {100, Change::Resize},   {110, Change::Resize},
    };
    // Frames advance by uneven times so that the cat is drawn between ticks at several
    // blends.
    const double frameTimes[] = {5.0 / 60.0, 3.5 / 60.0, 6.25 / 60.0};
    int frame = 0;
    int entered = 0; // standing casters that came into sight, summed over the frames
    int left = 0;
    std::set<SceneObject*> standingBefore;
    while (!steps.finished()) {
        const auto change = changes.find(frame);
        if (change != changes.end()) {
            apply(change->second);
        }
        glfwPollEvents();
        steps.advance(frameTimes[frame % 3]);
        drawnAt.clear();
        loop->render();

        const ShadowMapBuffer& map = *loop->frame->shadowMap;
        const std::vector<GLuint> used = texelsOf(map.depthMap, map.shadowWidth, map.shadowHeight);
        const std::vector<GLuint> expected = drawnFromScratch();
        const auto differs = std::mismatch(used.begin(), used.end(), expected.begin());
        ASSERT_TRUE(differs.first == used.end())
            << "frame " << frame << ": texel " << (differs.first - used.begin()) % map.shadowWidth
            << ", " << (differs.first - used.begin()) / map.shadowWidth << " is " << *differs.first
            << ", drawn from scratch " << *differs.second;

        std::set<SceneObject*> standing;
        for (SceneObject* object : loop->visibleObjects) {
            if (!ShadowCache::moves(*object)) {
                standing.insert(object);
            }
        }
        if (frame > 0) {
            for (SceneObject* object : standing) {
                entered += standingBefore.count(object) == 0 ? 1 : 0;
            }
            for (SceneObject* object : standingBefore) {
                left += standing.count(object) == 0 ? 1 : 0;
            }
        }
        standingBefore = std::move(standing);
        ++frame;
    }
    EXPECT_EQ(steps.divergence(), "");
    EXPECT_GT(frame, std::prev(changes.end())->first) << "the game ended before every change";
    // The game moved the camera enough for the cached casters to change while it played.
    EXPECT_GT(entered, 0);
    EXPECT_GT(left, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A moving caster never draws outside its footprint: what the next frame copies back covers
// everything it wrote, for the cat and every kind of pickup, wherever they turn.
TEST_F(ShadowCacheTest, AMovingCasterDrawsOnlyWithinItsFootprint) {
    freshGame(kOpenRunSeed, kSmallWidth, kSmallHeight);
    loop->render();
    const ShadowMapBuffer& map = *loop->frame->shadowMap;
    Shader* depth = loop->shaderManager->getShader("SimpleDepthShader");
    Shader* cutOutDepth = loop->shaderManager->getShader("CutOutDepthShader");
    std::set<int> kinds;
    for (SceneObject* object : loop->world->objects) {
        if (!ShadowCache::moves(*object)) {
            continue;
        }
        kinds.insert(object->objectType);
        const glm::mat4 placed = object->modelMatrix;
        const glm::mat4 turned = object->rotationMatrix;
        for (const float degrees : {0.0f, 30.0f, 45.0f, 77.0f}) {
            SCOPED_TRACE(::testing::Message()
                         << "kind " << object->objectType << " turned " << degrees);
            object->modelMatrix = placed;
            object->rotate(0, degrees);
            ShadowMapBuffer alone(nullptr, map.screenWidth, map.screenHeight);
            alone.bindForShadowPass();
            object->drawDepth(depth, cutOutDepth);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glCullFace(GL_BACK);
            const std::vector<GLuint> texels =
                texelsOf(alone.depthMap, alone.shadowWidth, alone.shadowHeight);
            const ShadowCache::Rect rect =
                ShadowCache::footprint(*object, object->modelMatrix, loop->lightSpaceMatrix,
                                       alone.shadowWidth, alone.shadowHeight);
            int written = 0;
            int outside = 0;
            for (int y = 0; y < alone.shadowHeight; ++y) {
                for (int x = 0; x < alone.shadowWidth; ++x) {
                    if (texels[static_cast<size_t>(y) * alone.shadowWidth + x] == 0xFFFFFFFFu) {
                        continue; // cleared: nothing drawn here
                    }
                    ++written;
                    outside += x < rect.x0 || x >= rect.x1 || y < rect.y0 || y >= rect.y1;
                }
            }
            EXPECT_GT(written, 0);
            EXPECT_EQ(outside, 0);
        }
        object->modelMatrix = placed;
        object->rotationMatrix = turned;
    }
    EXPECT_GE(kinds.size(), 4u) << "the cat and the pickups";
}

} // namespace
