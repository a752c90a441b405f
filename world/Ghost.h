#pragma once

#include "replay/ReplayCursor.h"
#include "replay/ReplayFile.h"
#include "world/Hero.h"
#include "world/HeroControl.h"
#include "world/PoseBlend.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvel {
namespace scene {
class Model;
class SceneObject;
} // namespace scene
} // namespace orvel

// The ghost of the best run: a second cat that plays the best run's inputs from the start of
// each game, a tick for every tick the player's game is played, and is drawn see-through over
// the scene. It moves by the hero's own rules (HeroControl) and finds its platform as the
// rules find the hero's, but touches nothing: it eats no pickup and changes nothing of the
// player's game. Once its run is over it stays where the run ended.
class Ghost {
  public:
    static constexpr float kOpacity = 0.35f; // how much of the cat shows; the scene the rest

    // Takes `cat` (body and tail owned from now on), placed at the hero's start.
    explicit Ghost(Hero cat);
    ~Ghost();

    Ghost(const Ghost&) = delete;
    Ghost& operator=(const Ghost&) = delete;

    // The run to play from the next game on (nothing: no ghost).
    void setRun(std::optional<ReplayFile> run);
    const std::optional<ReplayFile>& run() const { return best; }

    // A game starts: the ghost stands at the hero's start placement `start` on `platform`
    // (not owned), at the first tick of its run.
    void restart(const Hero& start, const orvel::scene::SceneObject* platform);
    // Keeps the pose the next tick starts from, for drawing between ticks.
    void keepPose();
    // One played tick of `seconds`: the run's next input moves the cat, then the platform
    // under it is found among `objects`. Nothing once the run is over.
    void step(float seconds, const std::vector<orvel::scene::SceneObject*>& objects);
    // Ticks of the run played since the game started.
    std::int64_t ticks() const { return cursor.played(); }

    // Draws the cat see-through, `blend` of the way from the kept pose to the present one,
    // with the given texture filters. Leaves blending on with the scene's usual function when
    // `sceneBlending`, else off; depth writes on.
    void draw(float blend, int minFilter, int magFilter, bool sceneBlending);

    Hero cat; // its body and tail are the two below
    HeroControl control;

  private:
    std::unique_ptr<orvel::scene::Model> body; // the cat's
    std::unique_ptr<orvel::scene::Model> tail;
    std::optional<ReplayFile> best;
    bool onPlatform = true;
    const orvel::scene::SceneObject* platform = nullptr; // not owned
    ReplayCursor cursor;                                 // on `best`
    PoseBlend pose;
};
