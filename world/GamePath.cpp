/*
 * Builds a list of placed models from a seed and can later rearrange the same models for another
 * seed. buildRoute runs the add methods in a fixed order; each gets a model from createModel,
 * places it and hands it to keep, whose `objects` list nextPosition reads to find free points.
 * Solids come first, because the pickups are set on the `platforms` they fill, counted off by
 * nextPlatform. layOut repeats this with the old objects in `laidBefore`, so the order of creation
 * must not depend on the seed.
 */
#include "world/GamePath.h"

#include "platform/Report.h"
#include "platform/ShownText.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/RotationAxis.h"
#include "render/ShaderManager.h"
#include "replay/ReplayText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>

using orvel::scene::Model;
namespace axis = orvel::scene::axis;
using orvel::scene::SceneObject;

namespace {
// Random points cover -21 .. 21 on both axes: 32767 / 42 as a float.
const float kRandomScale = 780.16669f;
// Tied to kRandomScale, which is derived from the full width 2 * 21 = 42; change both together.
const float kHalfExtent = 21.0f;
// The generator's draws are reduced to 0 .. 32767.
const int kDrawMask = 0x7FFF;
// Free margin kept around every solid, on top of its radius.
const float kClearance = 3.5f;
// Each group adds three platforms, so with the start ball and three deck chairs there are 1 + 3 +
// 30 = 34. The pickups counted below take indexes 1 to 17; counts that run past index 33 make
// platformTop throw.
const int kRandomGroups = 10;
const int kPickupPairs = 3;
const int kGreenMice = 6;
const int kPlatformMice = 5;

const char* const kRainbowBall = "Models//path//ball//rainbowBall.obj";
const char* const kPolkaDotBall = "Models//path//ball//polkaDotBall.obj";
const char* const kLifePreserver = "Models//path//lifePreserver//lifePreserver.obj";
const char* const kDuckBody = "Models//path//duck//duckBody.obj";
const char* const kDuckHead = "Models//path//duck//duckHead.obj";
const char* const kDeckChair = "Models//environment//deckchair//deckchair.obj";
const char* const kTable = "Models//environment//table//table.obj";
const char* const kUmbrella = "Models//environment//table//umbrella.obj";
const char* const kMouse = "Models//mouse//mouse.obj";
const char* const kHeart = "Models//bonus//heart//heart.obj";
const char* const kClock = "Models//bonus//clock//clock.obj";

// Mice stand slightly above the surface they sit on.
const glm::vec3 kMouseLift(0.0f, 0.2f, 0.0f);
const glm::vec3 kHeartLift(0.0f, 0.5f, 0.0f);
// The duck's head sits on its body at this offset; the perch is one unit further on.
const glm::vec3 kDuckHeadOffset(1.0f, 4.5f, -0.1f);
const float kPerchStep = 1.0f;
const double kPerchLift = 0.1;
} // namespace

GamePath::GamePath(ShaderManager* shaderManager) : GamePath(shaderManager, layoutSeed()) {}

GamePath::GamePath(ShaderManager* shaderManager, unsigned int seed)
    : shaderManager(shaderManager), nextPlatform(0), duckPerch(0.0f, 0.0f, 0.0f), seed(seed) {
    random.reseed(seed);
    buildRoute();
}

void GamePath::layOut(unsigned int newSeed) {
    // Hands the current pointers to createModel for reuse and leaves `objects` to be filled again.
    laidBefore.swap(objects);
    objects.clear();
    platforms.clear();
    // An earlier layOut leaves this at the end of the list; without the reset createModel would
    // load new models.
    reused = 0;
    nextPlatform = 0;
    duckPerch = glm::vec3(0.0f);
    seed = newSeed;
    random.reseed(seed);
    buildRoute();
    // Drops the pointers only; the models live on in `objects`.
    laidBefore.clear();
}

unsigned int GamePath::layoutSeed() {
    const char* value = std::getenv(kSeedVariable);
    if (value != nullptr && *value != '\0') {
        // Tests whether a number was parsed, not its value, so a seed of 0 counts.
        if (const std::optional<unsigned int> seed = parseSeed(value)) {
            return *seed;
        }
        platform::report(std::string(kSeedVariable) + " \"" + shownSeed(value) +
                             "\" is not an unsigned integer; the layout follows the clock",
                         platform::Stream::Error);
    }
    return static_cast<unsigned int>(std::time(nullptr));
}

std::string GamePath::shownSeed(const std::string& text) {
    return platform::shownText(text, kShownSeedLength);
}

std::optional<unsigned int> GamePath::parseSeed(const std::string& text) {
    return ReplayText::seed(text);
}

std::vector<SceneObject*> GamePath::getObjects() {
    return objects;
}

void GamePath::buildRoute() {
    addRainbowBall(glm::vec3(0.0f, 0.0f, 0.0f)); // the start platform under the hero
    addDuck(nextPosition());
    addFurniture();
    for (int i = 0; i < kRandomGroups; ++i) {
        addRainbowBall(nextPosition());
        addLifePreserver(nextPosition());
        addPolkaDotBall(nextPosition());
    }
    // The first heart therefore goes to index 1, the first deck chair, and the first clock to
    // index 2. The duck, table and umbrella are not in `platforms` and take no index.
    nextPlatform += 1; // the start ball carries nothing
    addMouse(duckPerch);
    for (int i = 0; i < kPickupPairs; ++i) {
        addHeart(platformTop(nextPlatform++));
        addClock(platformTop(nextPlatform++));
    }
    for (int i = 0; i < kGreenMice; ++i) {
        addGreenMouse(platformTop(nextPlatform++));
    }
    for (int i = 0; i < kPlatformMice; ++i) {
        addMouse(platformTop(nextPlatform++));
    }
}

// Draws candidates until one is clear of the solids placed so far. A rejected candidate still uses
// up two draws, so changing a solid's radius or the order of placement can shift all later points
// for the same seed.
glm::vec3 GamePath::nextPosition() {
    // NOTE: no retry limit; the square always has room for the thirty-one placements.
    for (;;) {
        // The first draw gives z, from 21 at 0 down to -21 at 32767; the second gives x, from -21
        // up to 21.
        const int r1 = random.next() & kDrawMask;
        const int r2 = random.next() & kDrawMask;
        const float z = kHalfExtent - static_cast<float>(r1) / kRandomScale;
        const float x = static_cast<float>(r2) / kRandomScale - kHalfExtent;
        const glm::vec3 candidate(x, 0.0f, z);
        bool free = true;
        for (SceneObject* object : objects) {
            if (object->objectType != Solid) {
                continue;
            }
            // Only the existing object's size counts, measured in three dimensions.
            if (object->radius + kClearance > glm::distance(object->position(), candidate)) {
                free = false;
                break;
            }
        }
        if (free) {
            return candidate;
        }
    }
}

glm::vec3 GamePath::platformTop(int index) {
    SceneObject* platform = platforms.at(index);
    return platform->position() + glm::vec3(0.0f, platform->height, 0.0f);
}

Model* GamePath::createModel(const char* file, const char* shader, int objectType,
                             const glm::mat4& start) {
    // Reuse goes by position in the list alone: file, shader and objectType are ignored. That
    // holds because buildRoute makes the same calls in the same order for every seed.
    if (reused < laidBefore.size()) {
        auto* model = static_cast<Model*>(laidBefore[reused++]); // every path object is one
        model->modelMatrix = start;
        // The rotation is held apart from the model matrix, so it has to be cleared as well.
        model->rotationMatrix = glm::mat4(1.0f);
        return model;
    }
    return new Model(start, objectType, shaderManager->getShader(shader), file);
}

// Has to follow each createModel call in the same order: nextPosition sees only what is in
// `objects`, and a later layOut reuses that list by position.
void GamePath::keep(Model* model, float radius, float height, bool platform) {
    model->radius = radius;
    model->height = height;
    objects.push_back(model);
    if (platform) {
        platforms.push_back(model);
    }
}

std::vector<std::string> GamePath::modelFiles() {
    return {kRainbowBall, kPolkaDotBall, kLifePreserver, kDuckBody, kDuckHead, kDeckChair,
            kTable,       kUmbrella,     kMouse,         kHeart,    kClock};
}

void GamePath::addRainbowBall(glm::vec3 position) {
    Model* ball = createModel(kRainbowBall, "Shadow", Solid);
    ball->translate(position);
    ball->rotate(axis::kVertical, 40.0f);
    ball->rotate(axis::kSide, -35.0f);
    ball->scale(glm::vec3(2.5f));
    keep(ball, 1.5f, 2.5f, true);
}

void GamePath::addPolkaDotBall(glm::vec3 position) {
    Model* ball = createModel(kPolkaDotBall, "Shadow", Solid);
    ball->translate(position);
    ball->scale(glm::vec3(1.5f));
    keep(ball, 0.5f, 1.5f, true);
}

void GamePath::addLifePreserver(glm::vec3 position) {
    Model* ring = createModel(kLifePreserver, "Shadow", Solid);
    ring->translate(position);
    ring->scale(glm::vec3(2.0f));
    keep(ring, 2.0f, 0.5f, true);
}

void GamePath::addDuck(glm::vec3 position) {
    Model* body = createModel(kDuckBody, "Shadow", Solid);
    body->translate(position);
    body->scale(glm::vec3(5.0f));
    // Not a platform: the duck's mouse is placed from duckPerch, not through nextPlatform.
    keep(body, 3.0f, 2.5f, false);

    duckPerch = position + kDuckHeadOffset;
    Model* head = createModel(kDuckHead, "Shadow", Solid);
    head->translate(duckPerch);
    head->scale(glm::vec3(5.0f));
    keep(head, 1.5f, 7.0f, false);

    // The lift above the head's top is added in double, as the perch always was.
    const float lift = static_cast<float>((head->height - head->modelMatrix[3].y) + kPerchLift);
    // With the duck at y 0 the head stands at y 4.5, so the lift is 7.0 - 4.5 + 0.1 = 2.6 and the
    // perch ends at y 7.1.
    duckPerch += glm::vec3(kPerchStep, lift, 0.0f);
}

void GamePath::addFurniture() {
    Model* first = createModel(kDeckChair, "Shadow", Solid);
    first->translate(glm::vec3(5.0f, 1.0f, 38.0f));
    first->rotate(axis::kVertical, 190.0f);
    first->scale(glm::vec3(4.0f));
    keep(first, 2.5f, 3.0f, true);

    // The next chairs are placed in the previous chair's turned and scaled frame.
    Model* second = createModel(kDeckChair, "Shadow", Solid, first->modelMatrix);
    // The frame is already scaled by 4, so -2 here is 8 world units along the first chair's turned
    // x axis. No scale call follows, since the factor is inherited; another would make it 16.
    second->translate(glm::vec3(-2.0f, 0.0f, 0.0f));
    second->rotate(axis::kVertical, 20.0f);
    keep(second, 2.5f, 3.0f, true);

    Model* third = createModel(kDeckChair, "Shadow", Solid, second->modelMatrix);
    third->translate(glm::vec3(-4.0f, 0.0f, 19.0f));
    third->rotate(axis::kVertical, 180.0f);
    keep(third, 2.5f, 3.0f, true);

    Model* table = createModel(kTable, "DiffuseMaterial", Solid);
    table->translate(glm::vec3(-6.0f, 6.0f, -32.0f));
    table->scale(glm::vec3(4.0f));
    keep(table, 2.0f, 6.3f, false);

    Model* umbrella = createModel(kUmbrella, "DiffuseMaterial", Solid);
    umbrella->translate(glm::vec3(-6.0f, 1.0f, -32.0f));
    umbrella->scale(glm::vec3(4.0f));
    keep(umbrella, 0.25f, 20.0f, false);
}

void GamePath::addMouse(glm::vec3 position) {
    Model* mouse = createModel(kMouse, "NormalMap", Mouse);
    mouse->translate(position + kMouseLift);
    mouse->scale(glm::vec3(0.5f));
    mouse->glow = true;
    keep(mouse, 0.5f, 0.5f, false);
}

void GamePath::addGreenMouse(glm::vec3 position) {
    // Differs from addMouse in shader and object type; HarmfulMarking::draw picks its mice by that
    // type.
    Model* mouse = createModel(kMouse, "NormalMapGreen", GreenMouse);
    mouse->translate(position + kMouseLift);
    mouse->scale(glm::vec3(0.5f));
    mouse->glow = true;
    keep(mouse, 0.5f, 0.5f, false);
}

void GamePath::addHeart(glm::vec3 position) {
    Model* heart = createModel(kHeart, "EnvironmentalMap", Heart);
    heart->translate(position);
    // Comes before the scale; after it, the lift of 0.5 would grow to 0.75.
    heart->translate(kHeartLift);
    heart->scale(glm::vec3(1.5f));
    keep(heart, 1.0f, 1.0f, false);
}

void GamePath::addClock(glm::vec3 position) {
    Model* clock = createModel(kClock, "Shadow", Clock);
    clock->translate(position);
    keep(clock, 1.0f, 1.0f, false);
}
