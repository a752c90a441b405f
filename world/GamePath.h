#pragma once

#include "platform/PortableRandom.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

class ShaderManager;

namespace orvel {
namespace scene {
class Model;
class SceneObject;
} // namespace scene
} // namespace orvel

// Lays out, once per run, everything the hero can stand on or pick up: the start ball, the
// duck, the furniture, balls and life preservers at random free points on the water, and
// the mice, green mice, hearts and clocks on their platforms. It only creates the objects;
// the World owns them.
class GamePath {
  public:
    // The environment variable that fixes the layout, for playing a reported one again.
    static constexpr const char* kSeedVariable = "LIDORRA_SEED";

    // Seeds the C library generator with `layoutSeed()`: the current time unless the
    // environment fixes it, so each run differs.
    explicit GamePath(ShaderManager* shaderManager);
    // Seeds the generator with `seed`: the same seed gives the same layout.
    GamePath(ShaderManager* shaderManager, unsigned int seed);

    // The seed of this run's layout: the value of LIDORRA_SEED when it is an unsigned
    // integer, else the current time in seconds. A value that is not one is reported in one
    // line on standard error and ignored; an empty one counts as unset.
    static unsigned int layoutSeed();
    // `text` as a seed: decimal digits only, with no sign or spaces, within unsigned int.
    static std::optional<unsigned int> parseSeed(const std::string& text);
    // A bad seed as its line shows it: control characters, quotes and backslashes escaped
    // (\n, \t, \xHH), and cut after kShownSeedLength characters with "...", so the line
    // stays one short line whatever the variable holds.
    static std::string shownSeed(const std::string& text);
    static constexpr std::size_t kShownSeedLength = 40;
    // Every model file the path places, roughly in the order it first loads them.
    static std::vector<std::string> modelFiles();

    GamePath(const GamePath&) = delete;
    GamePath& operator=(const GamePath&) = delete;

    // A copy of every object created, in creation order.
    std::vector<orvel::scene::SceneObject*> getObjects();
    // Lays the same objects out again as `seed` lays them: each goes back to where a path
    // built with that seed puts it, in the same order, so `objects` and `platforms` name the
    // same objects as before. Loads nothing.
    void layOut(unsigned int seed);

    std::vector<orvel::scene::SceneObject*> objects;   // not owned after hand-over
    std::vector<orvel::scene::SceneObject*> platforms; // objects that receive pickups
    ShaderManager* shaderManager;                      // not owned
    int nextPlatform;    // index into `platforms` of the next one to receive a pickup
    glm::vec3 duckPerch; // top of the duck's head, where the first mouse sits
    unsigned int seed;   // the seed of the layout in place

  private:
    std::vector<orvel::scene::SceneObject*> laidBefore; // while laying out again, in order
    std::size_t reused = 0;                             // how many of them are placed again
    platform::PortableRandom random; // draws the layout from `seed`, the same on every build

    // Creates everything in its fixed order.
    void buildRoute();
    // A random point on the water (y = 0) within -21 .. 21, clear of every solid so far.
    glm::vec3 nextPosition();
    // The top of platform `index`; throws std::out_of_range past the end.
    glm::vec3 platformTop(int index);

    void addRainbowBall(glm::vec3 position);
    void addPolkaDotBall(glm::vec3 position);
    void addLifePreserver(glm::vec3 position);
    void addDuck(glm::vec3 position);
    void addFurniture();
    void addMouse(glm::vec3 position);
    void addGreenMouse(glm::vec3 position);
    void addHeart(glm::vec3 position);
    void addClock(glm::vec3 position);

    // A new model at `start`, loaded from `file` with the named program; while laying out
    // again, the next object laid before, put back at `start`.
    orvel::scene::Model* createModel(const char* file, const char* shader, int objectType,
                                     const glm::mat4& start = glm::mat4(1.0f));
    // Sets the collision sizes and appends the model to `objects` (and to `platforms`).
    void keep(orvel::scene::Model* model, float radius, float height, bool platform);
};
