/*
 * Checks the layout that GamePath builds: which objects it creates, in what order, where they
 * stand and how the seed decides the random part. The tests reach objects by their index in the
 * creation order, so an object added in the middle shifts the numbers used in many of them. The
 * fixture sets up a GL context, files on disk and shaders; build then makes a path from a seed and
 * hands its objects to the fixture to free. Tests that loop over several seeds check rules meant
 * to hold whatever the layout.
 */
#include "world/GamePath.h"

#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/ShaderManager.h"

#include "GlTestContext.h"
#include "SceneFixture.h"
#include "TempDir.h"
#include "TestSeeds.h"

#include <algorithm>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using orvel::scene::Model;
using orvel::scene::SceneObject;

namespace {

using fixture::expectNear;
using fixture::kTolerance;

// What one created object must be.
struct Expected {
    const char* directory;
    const char* shader;
    int objectType;
    float radius;
    float height;
    bool glow;
};

const Expected kRainbow{"Models//path//ball/", "Shadow", Solid, 1.5f, 2.5f, false};
const Expected kPreserver{"Models//path//lifePreserver/", "Shadow", Solid, 2.0f, 0.5f, false};
const Expected kPolkaDot{"Models//path//ball/", "Shadow", Solid, 0.5f, 1.5f, false};
const Expected kDuckBody{"Models//path//duck/", "Shadow", Solid, 3.0f, 2.5f, false};
const Expected kDuckHead{"Models//path//duck/", "Shadow", Solid, 1.5f, 7.0f, false};
const Expected kChair{"Models//environment//deckchair/", "Shadow", Solid, 2.5f, 3.0f, false};
const Expected kTable{"Models//environment//table/", "DiffuseMaterial", Solid, 2.0f, 6.3f, false};
const Expected kUmbrella{
    "Models//environment//table/", "DiffuseMaterial", Solid, 0.25f, 20.0f, false};
const Expected kMouse{"Models//mouse/", "NormalMap", Mouse, 0.5f, 0.5f, true};
const Expected kGreenMouse{"Models//mouse/", "NormalMapGreen", GreenMouse, 0.5f, 0.5f, true};
const Expected kHeart{"Models//bonus//heart/", "EnvironmentalMap", Heart, 1.0f, 1.0f, false};
const Expected kClock{"Models//bonus//clock/", "Shadow", Clock, 1.0f, 1.0f, false};

// The 56 objects in creation order.
std::vector<Expected> creationOrder() {
    // The indices used below follow from this order: 0 is the start ball, 1 and 2 the duck's body
    // and head, 3 to 5 the chairs, 6 and 7 the table and umbrella, 8 to 37 the floats, 38 the
    // duck's mouse, 39 to 44 hearts and clocks in turn, 45 to 50 the green mice and 51 to 55 the
    // other mice.
    std::vector<Expected> order = {kRainbow, kDuckBody, kDuckHead, kChair,
                                   kChair,   kChair,    kTable,    kUmbrella};
    for (int j = 0; j < 10; ++j) {
        order.insert(order.end(), {kRainbow, kPreserver, kPolkaDot});
    }
    order.push_back(kMouse);
    for (int j = 0; j < 3; ++j) {
        order.insert(order.end(), {kHeart, kClock});
    }
    order.insert(order.end(), 6, kGreenMouse);
    order.insert(order.end(), 5, kMouse);
    return order;
}

// Indices of the objects placed at random points: the duck and the thirty floats.
std::vector<size_t> randomlyPlaced() {
    // The duck's head, index 2, is left out because it is placed relative to the body and not at a
    // random point of its own.
    std::vector<size_t> indices = {1};
    for (size_t i = 8; i < 38; ++i) {
        indices.push_back(i);
    }
    return indices;
}

// A GL context, the sixteen fixture programs and a one-triangle model at every path the
// path loads; the layout logic does not depend on the models' shapes.
class GamePathTest : public ::testing::Test {
  protected:
    GamePathTest() : context(8, 8) {
        fixture::writePrograms(folder);
        fixture::writeSceneModels(folder);
        // The files are written before the working directory moves to their folder, and it has to
        // move before any path is built, since model directories such as Models//mouse/ are
        // relative.
        cwd = std::make_unique<fixture::WorkingDirectory>(folder.path);
        shaders = std::make_unique<ShaderManager>();
    }

    GamePath* build(unsigned int seed) {
        return keep(std::make_unique<GamePath>(shaders.get(), seed));
    }

    GamePath* buildFromClock() { return keep(std::make_unique<GamePath>(shaders.get())); }

    // Holds the path, and the objects it made as the World holds them in the game.
    GamePath* keep(std::unique_ptr<GamePath> path) {
        for (SceneObject* object : path->objects) {
            objects.emplace_back(object);
        }
        paths.push_back(std::move(path));
        return paths.back().get();
    }

    // Members are destroyed from last to first, so objects, paths and shaders go while the context
    // still exists, and the working directory guard goes before the folder it points to.
    GlTestContext context;
    TempDir folder;
    std::unique_ptr<fixture::WorkingDirectory> cwd;
    std::unique_ptr<ShaderManager> shaders;
    std::vector<std::unique_ptr<GamePath>> paths;
    std::vector<std::unique_ptr<SceneObject>> objects; // the paths' objects, freed first
};

const unsigned int kSeeds[] = {1u, 2u, 7u, 42u, 1234567u, 4000000000u};

} // namespace

TEST_F(GamePathTest, CreatesEveryObjectInOrderWithItsModelProgramAndSizes) {
    GamePath* path = build(7u);
    const std::vector<Expected> order = creationOrder();
    ASSERT_EQ(path->objects.size(), 56u);
    ASSERT_EQ(order.size(), 56u);
    EXPECT_EQ(path->getObjects(), path->objects);
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "object " << i);
        const Model* model = dynamic_cast<const Model*>(path->objects[i]);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->directory, order[i].directory);
        EXPECT_EQ(model->shader, shaders->getShader(order[i].shader));
        EXPECT_EQ(model->objectType, order[i].objectType);
        EXPECT_FLOAT_EQ(model->radius, order[i].radius);
        EXPECT_FLOAT_EQ(model->height, order[i].height);
        EXPECT_EQ(model->glow, order[i].glow);
        EXPECT_EQ(model->light, nullptr); // the World lights them
    }
    // Platforms: the start ball, the three chairs, then every float in creation order.
    ASSERT_EQ(path->platforms.size(), 34u);
    EXPECT_EQ(path->platforms[0], path->objects[0]);
    for (size_t i = 1; i < 4; ++i) {
        // The chairs are objects 3 to 5, hence the shift of 2. From the fourth platform on the
        // shift is 4, because the table and umbrella at 6 and 7 are solid but are not platforms:
        // platform 4 is object 8 and platform 33 is object 37.
        EXPECT_EQ(path->platforms[i], path->objects[i + 2]);
    }
    for (size_t i = 4; i < 34; ++i) {
        EXPECT_EQ(path->platforms[i], path->objects[i + 4]);
    }
    // Pickups take the platforms in turn, starting after the start ball: three hearts and three
    // clocks use 1 to 6, and eleven mice use 7 to 17, so 18 is the next one free.
    EXPECT_EQ(path->nextPlatform, 18);
}

TEST_F(GamePathTest, RandomPointsLieOnTheWaterClearOfEveryEarlierSolid) {
    for (unsigned int seed : kSeeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        GamePath* path = build(seed);
        for (size_t i : randomlyPlaced()) {
            const glm::vec3 point = path->objects[i]->position();
            EXPECT_EQ(point.y, 0.0f) << "object " << i;
            EXPECT_GE(point.x, -21.0f);
            EXPECT_LE(point.x, 21.0f);
            EXPECT_GE(point.z, -21.0f);
            EXPECT_LE(point.z, 21.0f);
            // Only earlier objects count, because a point can be kept clear only of what already
            // stands when it is drawn. The start ball with radius 1.5 must be at least 5 away, the
            // duck's body with radius 3 at least 6.5. The distance is three-dimensional, so the
            // height of a raised solid such as the duck's head counts too.
            for (size_t k = 0; k < i; ++k) {
                const SceneObject* earlier = path->objects[k];
                if (earlier->objectType != Solid) {
                    continue;
                }
                EXPECT_GE(glm::distance(earlier->position(), point), earlier->radius + 3.5f)
                    << "object " << i << " too close to object " << k;
            }
        }
    }
}

TEST_F(GamePathTest, TheSameSeedGivesTheSameLayoutAndAnotherSeedAnother) {
    GamePath* first = build(42u);
    GamePath* again = build(42u);
    GamePath* other = build(43u);
    // One differing matrix is enough, since the start ball and the furniture stand in the same
    // place under both seeds.
    bool differs = false;
    for (size_t i = 0; i < 56; ++i) {
        EXPECT_EQ(first->objects[i]->modelMatrix, again->objects[i]->modelMatrix) << i;
        differs = differs || first->objects[i]->modelMatrix != other->objects[i]->modelMatrix;
    }
    EXPECT_EQ(first->duckPerch, again->duckPerch);
    EXPECT_TRUE(differs);
}

TEST(GamePathSeedTest, ASeedIsAnUnsignedIntegerInDecimalDigitsOnly) {
    // Leading zeros are accepted, but a sign, a blank, an exponent or trailing text makes the
    // whole string invalid instead of being skipped. The largest 32-bit value, 4294967295, still
    // parses; one more has to give no value and must not wrap round to 0.
    const struct {
        const char* text;
        std::optional<unsigned int> seed;
    } cases[] = {
        {"0", 0u},
        {"42", 42u},
        {"007", 7u},
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt}, // beyond unsigned int
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"12abc", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"3.5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GamePath::parseSeed(c.text), c.seed) << '"' << c.text << '"';
    }
}

TEST_F(GamePathTest, PathsBuiltInTheSameSecondMatch) {
    // Retried in the rare case the clock ticks over between the two builds.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The clock is read before and after the two builds. If both readings agree, both paths
        // were built within that second and must match; if not, the pair proves nothing and is
        // left for another try. Three failed tries skip the test, so a slow machine does not
        // report a false failure.
        const std::time_t before = std::time(nullptr);
        GamePath* first = buildFromClock();
        GamePath* second = buildFromClock();
        if (std::time(nullptr) != before) {
            continue;
        }
        for (size_t i = 0; i < 56; ++i) {
            EXPECT_EQ(first->objects[i]->modelMatrix, second->objects[i]->modelMatrix) << i;
        }
        return;
    }
    GTEST_SKIP() << "the clock kept ticking over";
}

TEST_F(GamePathTest, FurnitureStandsAtItsFixedPlaces) {
    GamePath* path = build(1u);
    const struct {
        size_t index;
        glm::vec3 position;
        float headingDegrees; // about the vertical axis
        float scale;
    } table[] = {
        {3, {5.0f, 1.0f, 38.0f}, 190.0f, 4.0f},
        {4, {12.8785f, 1.0f, 36.6108f}, 210.0f, 4.0f},
        {5, {-11.2651f, 1.0f, -37.2071f}, 30.0f, 4.0f},
        {6, {-6.0f, 6.0f, -32.0f}, 0.0f, 4.0f},
        {7, {-6.0f, 1.0f, -32.0f}, 0.0f, 4.0f},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "object " << row.index);
        const glm::mat4& matrix = path->objects[row.index]->modelMatrix;
        expectNear(glm::vec3(matrix[3]), row.position, "position");
        // For the first chair, 190 degrees and scale 4 give an x axis of about (-3.94, 0, 0.69).
        // Comparing the scaled axis checks heading and scale at once.
        const float radians = glm::radians(row.headingDegrees);
        // The object's x axis after a turn about +Y, times its scale.
        expectNear(glm::vec3(matrix[0]),
                   row.scale * glm::vec3(std::cos(radians), 0.0f, -std::sin(radians)), "x axis");
    }
    // Only their own turns are recorded: the second chair's 20 degrees, not the first's 190.
    const glm::mat4& second = path->objects[4]->rotationMatrix;
    // The second chair faces 210 degrees, which is the first one's 190 plus 20 of its own. The
    // recorded cosine must be about 0.94; the full heading would give -0.87.
    EXPECT_NEAR(second[0][0], std::cos(glm::radians(20.0f)), kTolerance);
}

TEST_F(GamePathTest, PickupsSitOnTheirPlatformsAndTheFirstMouseOnTheDuck) {
    for (unsigned int seed : kSeeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        GamePath* path = build(seed);
        // Takes a platform index, not an object index, and gives the point at the platform's
        // height above its position.
        const auto top = [&](size_t platform) {
            const SceneObject* object = path->platforms[platform];
            return object->position() + glm::vec3(0.0f, object->height, 0.0f);
        };
        // The first heart on the first chair, the first clock on the second.
        expectNear(path->objects[39]->position(), {5.0f, 4.5f, 38.0f}, "first heart");
        // Chair position 1 plus chair height 3 gives 4. Clocks rest exactly there, while hearts
        // are raised by a further 0.5, hence 4.5 for the heart above.
        EXPECT_NEAR(path->objects[40]->position().y, 4.0f, kTolerance);
        for (size_t k = 0; k < 3; ++k) {
            // Hearts and clocks alternate both in the object list and on the platforms. With k =
            // 2, heart 43 is on platform 5 and clock 44 on platform 6.
            expectNear(path->objects[39 + 2 * k]->position(),
                       top(1 + 2 * k) + glm::vec3(0.0f, 0.5f, 0.0f), "heart");
            expectNear(path->objects[40 + 2 * k]->position(), top(2 + 2 * k), "clock");
        }
        for (size_t k = 0; k < 11; ++k) { // six green mice, then five mice
            expectNear(path->objects[45 + k]->position(), top(7 + k) + glm::vec3(0.0f, 0.2f, 0.0f),
                       "mouse");
        }
        const glm::vec3 duck = path->objects[1]->position();
        expectNear(path->objects[2]->position(), duck + glm::vec3(1.0f, 4.5f, -0.1f), "duck head");
        expectNear(path->duckPerch, duck + glm::vec3(2.0f, 7.1f, -0.1f), "perch");
        // The mouse sits 0.2 above the perch, the same lift that the mice on the platforms get.
        expectNear(path->objects[38]->position(), duck + glm::vec3(2.0f, 7.3f, -0.1f),
                   "duck mouse");

        int mice = 0;
        for (const SceneObject* object : path->objects) {
            mice += object->objectType == Mouse ? 1 : 0;
        }
        EXPECT_EQ(mice, 6);
    }
}

TEST_F(GamePathTest, TheOpenRunSeedLeavesTheWayAheadOfTheStartBallFree) {
    GamePath* path = build(kOpenRunSeed);
    // The hero (radius 1.5) runs along +z from the start ball and, off the ball, drops into
    // the water within a few units; nothing it could land on or touch stands near that line.
    constexpr float kHeroRadius = 1.5f;
    constexpr float kRunLength = 14.0f;
    constexpr float kMargin = 1.0f;
    // Starts at 1 because object 0 is the start ball, where the run begins.
    for (size_t i = 1; i < path->objects.size(); ++i) {
        const glm::vec3 p = path->objects[i]->position();
        // Clamping z finds the nearest point of the run, so objects behind the start or past its
        // end are measured to an end point. An object at x 6, z 20 is measured to z 14, which
        // gives a distance of about 8.5. Height is ignored, so even objects high above the line
        // must keep clear.
        const float alongRun = std::clamp(p.z, 0.0f, kRunLength);
        const float distance = glm::length(glm::vec2(p.x, p.z - alongRun));
        EXPECT_GT(distance, path->objects[i]->radius + kHeroRadius + kMargin) << "object " << i;
    }
}
