/*
 * Builds the pool scene once and keeps it in two lists of the same pointers, so a new game needs
 * no reloading. build() runs the add functions in a fixed order: the lamp comes first because the
 * models take its pointer, and the list is copied last. During play `objects` may shrink; reset()
 * refills it from `savedObjects` and puts the cat back at its start. The destructor frees the
 * scene objects through the saved list, so code that drops one from `objects` must not delete it.
 */
#include "world/World.h"

#include "platform/GlHeaders.h"
#include "render/ImportCache.h"
#include "render/Light.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/RotationAxis.h"
#include "render/ShaderManager.h"
#include "world/GamePath.h"
#include "world/Hero.h"

#include <optional>

using orvel::scene::Light;
using orvel::scene::Model;
namespace axis = orvel::scene::axis;
using orvel::scene::SceneObject;

namespace {
// Big enough that the pool and the water are inside every view frustum.
const float kEverywhere = 100000000.0f;
const float kDefaultHeight = 2.0f;
const int kPalmsPerRow = 7;
const float kPalmRowX = 32.0f;
const float kPalmSpacing = 15.0f;
const float kFirstPalmZ = -40.0f;

const glm::vec3 kLampPosition(-20.0f, 30.0f, 15.0f);
const glm::vec3 kHeroStart(0.0f, 2.5f, 0.0f);
const glm::vec3 kHeroScale(3.0f);
const float kWaterScale = 25.0f;

const char* const kPool = "Models//environment//pool//pool.obj";
const char* const kSurroundings = "Models//environment//pool//environment.obj";
const char* const kPalm = "Models//environment//palm//palm.obj";
const char* const kWater = "Models//environment//water//water.obj";
const char* const kBody = "Models//cat//body.obj";
const char* const kTail = "Models//cat//tail.obj";
} // namespace

World::World(ShaderManager* shaderManager) : World(shaderManager, GamePath::layoutSeed()) {}

World::World(ShaderManager* shaderManager, unsigned int seed)
    : shaderManager(shaderManager), path(nullptr), hero(nullptr), lamp(nullptr) {
    build(seed);
}

World::~World() {
    // Raw owning pointers: the hero's parts, the lamp and the objects are pointed into for the
    // whole run by the camera, the rules and the input side.
    delete path;
    delete lamp;
    delete hero;
    // Eaten pickups are missing from `objects` but never from `savedObjects`.
    for (SceneObject* object : savedObjects) {
        // Covers the hero's body and tail and the path's objects too, since build() copied them
        // all into this list.
        delete object;
    }
    objects.clear();
    savedObjects.clear();
}

std::vector<SceneObject*> World::getObjects() {
    return objects;
}

void World::reset() {
    // Copies pointers only: the objects are the same ones as before, with whatever state they now
    // have.
    objects = savedObjects;
    Model* body = hero->body;
    // Starts again from identity, as for a newly made body, so the start move and scale don't add
    // to where the cat has walked.
    body->modelMatrix = glm::mat4(1.0f);
    body->rotationMatrix = glm::mat4(1.0f);
    placeHeroBody(body);
    hero->tail->modelMatrix = body->modelMatrix;
}

// Reads sizes from the World's own hero, so it can run only after build() has made one.
Hero World::makeCat() const {
    Hero cat{};
    // Made directly, not through addModel(), which would put the cat in `objects` and so in the
    // scene.
    cat.body =
        new Model(glm::mat4(1.0f), HeroPart, shaderManager->getShader("DiffuseNormalMap"), kBody);
    cat.body->light = lamp;
    cat.body->radius = hero->body->radius;
    cat.body->height = hero->body->height;
    placeHeroBody(cat.body);
    cat.tail =
        new Model(glm::mat4(1.0f), HeroPart, shaderManager->getShader("DiffuseNormalMap"), kTail);
    cat.tail->light = lamp;
    cat.tail->radius = hero->tail->radius;
    cat.tail->height = hero->tail->height;
    cat.tail->modelMatrix = cat.body->modelMatrix;
    cat.tailOffset = hero->tailOffset;
    cat.tailSwing = 0.0f;
    return cat;
}

void World::prefetch(orvel::scene::ImportCache& cache) {
    // Follows the order in which build() loads them, the path's files between the palms and the
    // water. A model added to the scene belongs here too, or it isn't read ahead.
    std::vector<std::string> files = {kPool, kSurroundings, kPalm};
    for (const std::string& file : GamePath::modelFiles()) {
        files.push_back(file);
    }
    files.insert(files.end(), {kWater, kBody, kTail});
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    cache.prefetchModels(files, maxSide);
}

void World::build(unsigned int seed) {
    // The path loads the same few files dozens of times: read each once, and share what
    // they upload. The files are read ahead on workers while the first ones upload.
    std::optional<orvel::scene::ImportCache> own;
    // An outer cache is used if there is one. Otherwise `own`, declared outside this block, lasts
    // until build() returns, past the last model load.
    if (orvel::scene::ImportCache::current() == nullptr) {
        own.emplace();
    }
    prefetch(*orvel::scene::ImportCache::current());
    addLamp();
    addScenery();
    addPath(seed);
    addWater();
    addHero();
    // Has to come last: an object appended to `objects` after this copy would be lost at reset()
    // and never freed by the destructor.
    savedObjects = objects;
}

void World::addLamp() {
    lamp = new Light(glm::mat4(1.0f), shaderManager->getShader("LampLighting"));
    lamp->lightColor = glm::vec3(1.0f, 1.0f, 1.0f);
    lamp->translate(kLampPosition);
}

Model* World::addModel(const char* file, const char* shader, int objectType, float radius,
                       float height) {
    Model* model = new Model(glm::mat4(1.0f), objectType, shaderManager->getShader(shader), file);
    model->light = lamp;
    model->radius = radius;
    model->height = height;
    objects.push_back(model);
    return model;
}

void World::addScenery() {
    Model* pool = addModel(kPool, "Shadow", Scenery, kEverywhere, kDefaultHeight);
    pool->translate(glm::vec3(0.0f, 2.0f, 0.0f));
    Model* surroundings = addModel(kSurroundings, "DiffuseNormalMap", Scenery, 100.0f, 1.0f);
    surroundings->translate(glm::vec3(0.0f, 2.0f, 0.0f));
    // The right row is turned half a revolution.
    for (int i = 0; i < kPalmsPerRow; ++i) {
        Model* palm = addModel(kPalm, "Shadow", Solid, 0.5f, 30.0f);
        // With i from 0 to 6, z is 15 * i - 40, so both rows run from -40 to 50.
        palm->translate(glm::vec3(kPalmRowX, 0.0f, kPalmSpacing * i + kFirstPalmZ));
        palm->rotate(axis::kVertical, 180.0f);
    }
    for (int i = 0; i < kPalmsPerRow; ++i) {
        Model* palm = addModel(kPalm, "Shadow", Solid, 0.5f, 30.0f);
        palm->translate(glm::vec3(-kPalmRowX, 0.0f, kPalmSpacing * i + kFirstPalmZ));
    }
}

void World::addPath(unsigned int seed) {
    path = new GamePath(shaderManager, seed);
    for (SceneObject* object : path->getObjects()) {
        // An object that isn't a Model still joins the list, only without the lamp.
        if (Model* model = dynamic_cast<Model*>(object)) {
            model->light = lamp;
        }
        objects.push_back(object);
    }
}

void World::addWater() {
    Model* water = addModel(kWater, "Water", Scenery, kEverywhere, kDefaultHeight);
    water->translate(glm::vec3(0.0f, 0.0f, 0.0f));
    water->scale(glm::vec3(kWaterScale));
}

void World::addHero() {
    hero = new Hero();
    Model* body = addModel(kBody, "DiffuseNormalMap", HeroPart, 1.5f, 0.4f);
    placeHeroBody(body);
    Model* tail = addModel(kTail, "DiffuseNormalMap", HeroPart, 0.2f, kDefaultHeight);
    // Copied after the body is placed, so both parts share one placement.
    tail->modelMatrix = body->modelMatrix;
    hero->body = body;
    hero->tail = tail;
    hero->tailOffset = glm::vec3(0.0f, 0.0f, 0.0f);
    hero->tailSwing = 0.0f;
}

void World::placeHeroBody(Model* body) {
    body->translate(kHeroStart);
    body->scale(kHeroScale);
}
