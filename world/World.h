#pragma once

#include <glm/glm.hpp>
#include <vector>

class GamePath;
class ShaderManager;
struct Hero;

namespace orvel {
namespace scene {
class ImportCache;
class Light;
class Model;
class SceneObject;
} // namespace scene
} // namespace orvel

// The pool scene: the lamp, the pool and its surroundings, the palms, the path with its
// pickups, the water and the cat. Owns every object it creates; `objects` is what is drawn
// and collided this game, `savedObjects` the complete list a new game restores.
class World {
  public:
    // Builds the scene with a path seeded from the current time, or from LIDORRA_SEED when
    // set (`GamePath::layoutSeed`).
    explicit World(ShaderManager* shaderManager);
    // Builds the scene with a path seeded with `seed` (same seed, same layout).
    World(ShaderManager* shaderManager, unsigned int seed);
    ~World();

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Starts importing every model file of the scene, with its textures, on `cache`'s workers
    // (needs the GL context current, for the driver's texture size limit).
    static void prefetch(orvel::scene::ImportCache& cache);

    // A copy of the active objects, safe to walk while the rules erase from `objects`.
    std::vector<orvel::scene::SceneObject*> getObjects();
    // Brings back every eaten object and puts the hero at its start placement.
    void reset();
    // Another cat made as the hero is, at its start placement and lit by the lamp, in no
    // list of the scene: the caller owns its body and tail. While the import cache of the
    // World's construction lives, it shares the hero's meshes and textures.
    Hero makeCat() const;

    ShaderManager* shaderManager; // not owned
    GamePath* path;               // owned
    Hero* hero;                   // owned (the record only; body and tail are in the lists)
    orvel::scene::Light* lamp;    // owned; not in `objects`
    std::vector<orvel::scene::SceneObject*> objects;      // active: drawn, culled, collided
    std::vector<orvel::scene::SceneObject*> savedObjects; // owns every scene object

  private:
    // Creates the lamp, the scenery, the path, the water and the hero, in draw order.
    void build(unsigned int seed);
    void addLamp();
    void addScenery();
    void addPath(unsigned int seed);
    void addWater();
    void addHero();
    // A new model lit by the lamp, with its sizes, appended to `objects`.
    orvel::scene::Model* addModel(const char* file, const char* shader, int objectType,
                                  float radius, float height);
    // Puts the body at its start, above the start ball, three times its model size.
    static void placeHeroBody(orvel::scene::Model* body);
};
