/*
 * Builds whole worlds from files in a temporary folder and checks the object list, its reset,
 * drawing from the generated models and the choice of seed. Each test first puts its models into
 * the folder and then calls enter(), which makes that folder current and creates the shader
 * manager that the worlds are built with. A World given a seed uses it; one built without reads
 * the seed variable, or follows the clock when that holds no usable number. Layouts are compared
 * through the model matrices of the path's objects.
 */
#include "world/World.h"

#include "render/Light.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/RotationAxis.h"
#include "render/ShaderManager.h"
#include "world/GamePath.h"
#include "world/Hero.h"

#include "GlTestContext.h"
#include "ReportLines.h"
#include "SceneFixture.h"
#include "TempDir.h"
#include "platform/GlHeaders.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using orvel::scene::Model;
using orvel::scene::SceneObject;

namespace {

using fixture::expectNear;
using fixture::kTolerance;

// The hero body's start placement: at (0, 2.5, 0), scaled by 3, not turned.
glm::mat4 heroStart() {
    // The scale applies to a point before the shift, so the 2.5 is not tripled: (0, 1, 0) goes to
    // (0, 3, 0) and then to (0, 5.5, 0).
    return glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 2.5f, 0.0f)),
                      glm::vec3(3.0f));
}

// A GL context with the sixteen fixture programs in the working directory; the models are
// one-triangle fixtures unless a test links the generated ones.
class WorldTest : public ::testing::Test {
  protected:
    WorldTest() : context(8, 8) { fixture::writePrograms(folder); }

    // Must run before a World is built. The folder becomes current first because the shader
    // manager finds its programs in the working directory.
    void enter() {
        cwd = std::make_unique<fixture::WorkingDirectory>(folder.path);
        shaders = std::make_unique<ShaderManager>();
    }

    // Members are destroyed from the bottom up: the shaders go while the GL context still exists,
    // and the working directory object goes before the folder it was given. A World is a local of
    // its test, so it is gone before any of these.
    GlTestContext context;
    TempDir folder;
    std::unique_ptr<fixture::WorkingDirectory> cwd;
    std::unique_ptr<ShaderManager> shaders;
};

} // namespace

TEST_F(WorldTest, BuildsSeventyFiveObjectsInDrawOrderLitByTheLamp) {
    fixture::writeSceneModels(folder);
    enter();
    World world(shaders.get(), 5u);

    ASSERT_EQ(world.objects.size(), 75u);
    EXPECT_EQ(world.savedObjects, world.objects);
    EXPECT_EQ(world.getObjects(), world.objects);

    // Each row covers `count` objects from index `first`, so the palm row checks 2 to 15. Indices
    // 16 to 71 belong to the path and are checked apart.
    const struct {
        size_t first, count;
        const char* directory;
        const char* shader;
        int objectType;
        float radius, height;
    } rows[] = {
        {0, 1, "Models//environment//pool/", "Shadow", Scenery, 100000000.0f, 2.0f},
        {1, 1, "Models//environment//pool/", "DiffuseNormalMap", Scenery, 100.0f, 1.0f},
        {2, 14, "Models//environment//palm/", "Shadow", Solid, 0.5f, 30.0f},
        {72, 1, "Models//environment//water/", "Water", Scenery, 100000000.0f, 2.0f},
        {73, 1, "Models//cat/", "DiffuseNormalMap", HeroPart, 1.5f, 0.4f},
        {74, 1, "Models//cat/", "DiffuseNormalMap", HeroPart, 0.2f, 2.0f},
    };
    for (const auto& row : rows) {
        for (size_t i = row.first; i < row.first + row.count; ++i) {
            SCOPED_TRACE(testing::Message() << "object " << i);
            const Model* model = dynamic_cast<const Model*>(world.objects[i]);
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->directory, row.directory);
            EXPECT_EQ(model->shader, shaders->getShader(row.shader));
            EXPECT_EQ(model->objectType, row.objectType);
            EXPECT_FLOAT_EQ(model->radius, row.radius);
            EXPECT_FLOAT_EQ(model->height, row.height);
            EXPECT_FALSE(model->glow);
        }
    }
    // The path's objects sit between the palms and the water, in the path's order.
    const std::vector<SceneObject*> pathObjects = world.path->getObjects();
    // Has to be fatal: std::equal reads as many elements from index 16 on as the path has, and 16
    // + 56 = 72 stays inside the 75.
    ASSERT_EQ(pathObjects.size(), 56u);
    EXPECT_TRUE(std::equal(pathObjects.begin(), pathObjects.end(), world.objects.begin() + 16));

    for (SceneObject* object : world.objects) {
        const Model* model = dynamic_cast<const Model*>(object);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->light, world.lamp);
    }

    expectNear(world.objects[0]->position(), {0, 2, 0}, "pool");
    expectNear(world.objects[1]->position(), {0, 2, 0}, "surroundings");
    // Seven palms a side, 15 apart: z runs from -40 for i = 0 to 50 for i = 6. The right row takes
    // indices 2 to 8, the left row 9 to 15.
    for (int i = 0; i < 7; ++i) {
        const float z = 15.0f * i - 40.0f;
        expectNear(world.objects[2 + i]->position(), {32, 0, z}, "right palm");
        // The right row is turned half a revolution, the left one not at all.
        EXPECT_NEAR(world.objects[2 + i]->modelMatrix[0][0], -1.0f, kTolerance);
        expectNear(world.objects[9 + i]->position(), {-32, 0, z}, "left palm");
        EXPECT_EQ(world.objects[9 + i]->rotationMatrix, glm::mat4(1.0f));
    }
    EXPECT_EQ(world.objects[72]->modelMatrix,
              glm::scale(glm::mat4(1.0f), glm::vec3(25.0f))); // the water

    ASSERT_NE(world.hero, nullptr);
    EXPECT_EQ(world.hero->body, world.objects[73]);
    EXPECT_EQ(world.hero->tail, world.objects[74]);
    EXPECT_EQ(world.hero->body->modelMatrix, heroStart());
    EXPECT_EQ(world.hero->tail->modelMatrix, heroStart());
    EXPECT_EQ(world.hero->tailOffset, glm::vec3(0.0f));
    EXPECT_EQ(world.hero->tailSwing, 0.0f);

    ASSERT_NE(world.lamp, nullptr);
    expectNear(world.lamp->position(), {-20, 30, 15}, "lamp");
    EXPECT_EQ(world.lamp->lightColor, glm::vec3(1.0f));
    EXPECT_EQ(world.lamp->shader, shaders->getShader("LampLighting"));
    EXPECT_EQ(world.lamp->objectType, Scenery);
    // The lamp lights every object but is held apart from the list, so it is not counted in the
    // 75.
    EXPECT_EQ(std::count(world.objects.begin(), world.objects.end(), world.lamp), 0);
}

TEST_F(WorldTest, ResetBringsBackEatenObjectsAndTheHerosStart) {
    fixture::writeSceneModels(folder);
    enter();
    World world(shaders.get(), 9u);
    // A copy of the pointers, taken before anything is erased, so it keeps both the order and a
    // way to reach objects that leave the list.
    const std::vector<SceneObject*> start = world.getObjects();

    // A game: a mouse and a heart are eaten, the hero runs, turns and the tail swings.
    const auto eat = [&](int objectType) {
        // Takes the first object of the type. Erasing only drops the pointer from `objects`; the
        // object itself has to live on, since reset() must put the same pointer back.
        auto found = std::find_if(world.objects.begin(), world.objects.end(),
                                  [&](SceneObject* o) { return o->objectType == objectType; });
        ASSERT_NE(found, world.objects.end());
        world.objects.erase(found);
    };
    eat(Mouse);
    eat(Heart);
    EXPECT_EQ(world.getObjects().size(), 73u);
    Model* body = world.hero->body;
    body->rotate(orvel::scene::axis::kVertical, 75.0f);
    body->translate(glm::vec3(4.0f, 1.0f, -2.0f));
    world.hero->tail->rotate(orvel::scene::axis::kSide, 15.0f);
    // Overwrites whatever rotate() did to the matrix, so the tail surely differs from its start
    // before the reset.
    world.hero->tail->modelMatrix = glm::mat4(2.0f);
    world.hero->tailOffset = glm::vec3(0.0f, 0.1f, -0.2f);
    world.hero->tailSwing = 12.0f;
    // Index 38 among the path's objects, which begin at 16 in the world's list, so 54 overall.
    SceneObject* mouse = start[38 + 16];
    const glm::mat4 spun = glm::rotate(mouse->modelMatrix, 1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    mouse->modelMatrix = spun;

    world.reset();
    EXPECT_EQ(world.objects, start); // at the same list positions
    EXPECT_EQ(body->modelMatrix, heroStart());
    EXPECT_EQ(body->rotationMatrix, glm::mat4(1.0f));
    EXPECT_EQ(world.hero->tail->modelMatrix, heroStart());
    // Nothing else is reset.
    EXPECT_NE(world.hero->tail->rotationMatrix, glm::mat4(1.0f));
    EXPECT_EQ(world.hero->tailOffset, glm::vec3(0.0f, 0.1f, -0.2f));
    EXPECT_EQ(world.hero->tailSwing, 12.0f);
    EXPECT_EQ(mouse->modelMatrix, spun);
}

TEST_F(WorldTest, BuildsAndDrawsFromTheGeneratedModels) {
    if (!fixture::linkGeneratedModels(folder)) {
        GTEST_SKIP() << "the generated models are not in the data folder yet";
    }
    enter();
    World world(shaders.get(), 3u);
    ASSERT_EQ(world.objects.size(), 75u);
    int textures = 0;
    // Sets keep one entry per distinct pointer or array name, so objects that share a file's data
    // add nothing new.
    std::set<const orvel::scene::ModelData*> shared;
    std::set<GLuint> vertexArrays;
    for (SceneObject* object : world.objects) {
        const Model* model = dynamic_cast<const Model*>(object);
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(model->meshes.empty()) << model->directory;
        textures += static_cast<int>(model->texturesLoaded.size());
        shared.insert(model->data.get());
        vertexArrays.insert(model->meshes[0]->VAO);
    }
    EXPECT_GT(textures, 0);
    // The 75 objects are placed instances of 17 files, which upload their data once each.
    EXPECT_EQ(shared.size(), 17u);
    EXPECT_EQ(vertexArrays.size(), 17u);
    for (SceneObject* object : world.getObjects()) {
        object->setTextureFilter(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
        object->draw();
    }
    // GL keeps an error flag set until it is read, so one raised by an earlier draw in the loop
    // still shows here.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

namespace {

// Sets LIDORRA_SEED for one scope (unset for nullptr) and unsets it afterwards.
class SeedVariable {
  public:
    explicit SeedVariable(const char* value) { set(value); }
    ~SeedVariable() { unsetenv(GamePath::kSeedVariable); }
    // World reads the variable while it is being built, so a value has to be set before the
    // constructor call it is meant for.
    void set(const char* value) {
        // Null and "" differ here: null removes the variable, "" leaves it defined but empty. The
        // final 1 lets a new value replace the old one.
        if (value == nullptr) {
            unsetenv(GamePath::kSeedVariable);
        } else {
            setenv(GamePath::kSeedVariable, value, 1);
        }
    }
};

// Compares the matrices exactly, without a tolerance: the same seed has to give the same floats.
// Objects outside the path are not looked at.
bool sameLayout(const World& a, const World& b) {
    for (size_t i = 0; i < a.path->objects.size(); ++i) {
        if (a.path->objects[i]->modelMatrix != b.path->objects[i]->modelMatrix) {
            return false;
        }
    }
    return a.path->objects.size() == b.path->objects.size();
}

} // namespace

TEST_F(WorldTest, TheSeedVariableFixesTheLayout) {
    fixture::writeSceneModels(folder);
    enter();
    SeedVariable seed("12345");
    World first(shaders.get());
    World second(shaders.get());
    World seeded(shaders.get(), 12345u);
    EXPECT_TRUE(sameLayout(first, second));
    EXPECT_TRUE(sameLayout(first, seeded)) << "the variable's value is the seed";
    // Affects only worlds built from here on; `first` keeps the layout it got from 12345.
    seed.set("54321");
    World other(shaders.get());
    EXPECT_FALSE(sameLayout(first, other));
}

TEST_F(WorldTest, ABadSeedIsReportedInOneLineAndTheClockUsed) {
    fixture::writeSceneModels(folder);
    enter();
    struct Case {
        const char* value; // nullptr: unset
        const char* report;
    };
    // The bad values fail for different reasons, among them letters, a sign, and 4294967296, which
    // is 2^32 and one more than a 32-bit unsigned int holds. The last value has 49 characters, of
    // which the report shows 40 and then three dots.
    const Case cases[] = {
        {nullptr, ""},
        {"", ""}, // empty counts as unset
        {"abc", "LIDORRA_SEED \"abc\" is not an unsigned integer; the layout follows the clock\n"},
        {"-7", "LIDORRA_SEED \"-7\" is not an unsigned integer; the layout follows the clock\n"},
        {"4294967296",
         "LIDORRA_SEED \"4294967296\" is not an unsigned integer; the layout follows the clock\n"},
        // Control characters escaped, and a long value cut to forty characters.
        {"1\n2\x1b[31m\"\\", "LIDORRA_SEED \"1\\n2\\x1b[31m\\\"\\\\\" is not an unsigned integer; "
                             "the layout follows the "
                             "clock\n"},
        {"1234567890123456789012345678901234567890123456789",
         "LIDORRA_SEED \"1234567890123456789012345678901234567890...\" is not an unsigned "
         "integer; the layout follows the clock\n"},
    };
    SeedVariable seed(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        seed.set(c.value);
        // Retried in the rare case the clock ticks over between the two builds.
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The time is read before the build. If it is unchanged after both builds, the first
            // world can only have taken this same value from the clock, so seeding the second with
            // it must give an equal layout.
            const std::time_t now = std::time(nullptr);
            // Made anew for each attempt and read before the next World is built, so the text
            // belongs to this build alone.
            const ReportLines lines;
            World fromVariable(shaders.get());
            const std::string report = lines.error();
            World fromClock(shaders.get(), static_cast<unsigned int>(now));
            if (std::time(nullptr) != now) {
                continue;
            }
            EXPECT_EQ(report, c.report);
            EXPECT_TRUE(sameLayout(fromVariable, fromClock));
            break;
        }
    }
}
