/*
 * Finds the inputs that take the cat to a pickup by trying moves in the running game. reach
 * searches breadth first over nodes that pair a saved game state with the inputs that led to it;
 * for each trial it restores the node, has play turn, run and wait, then judges where the cat
 * ended up. play goes through hold, which advances the game one tick and logs the input used.
 * After a success the game goes back to the start and the logged inputs are played once more for
 * the caller.
 */
#include "ReplayPlanner.h"

#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/FrameSteps.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "view/Camera.h"
#include "view/StatusMessage.h"
#include "world/Hero.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

using orvel::scene::SceneObject;

namespace {
constexpr int kMaxWaitTicks = 120; // for the cat to stand again after a move
} // namespace

// Everything a tick may change, so that a move tried can be taken back exactly.
struct ReplayPlanner::Snapshot {
    glm::mat4 body;
    glm::mat4 bodyRotation;
    glm::mat4 tail;
    float tailSwing;
    bool falling;
    bool jumping;
    float jumpStartY;
    bool tailSwingUp;
    double timeLeft;
    int miceLeft;
    int lives;
    bool onPlatform;
    bool fellIntoWater;
    SceneObject* currentPlatform;
    // The list holds pointers only, so an object taken during a trial must stay alive for restore
    // to put it back.
    std::vector<SceneObject*> objects;
    bool started;
    bool paused;
    bool running;
    double messageLeft;
    float pitch;
    float distance;
    bool attached;
    glm::vec3 target;
    glm::mat4 heroRotation;
};

ReplayPlanner::ReplayPlanner(orvel::loop::InputHandler* input, orvel::loop::LoopHelper* loop,
                             orvel::loop::FrameSteps* steps)
    : input(input), loop(loop), steps(steps) {}

ReplayPlanner::Snapshot ReplayPlanner::save() const {
    const Hero& hero = *loop->world->hero;
    const GameState& state = *loop->gameState;
    const orvel::scene::Camera& camera = *loop->camera;
    // Filled by position, so the order here has to match the order of Snapshot's fields, and
    // restore needs a line for each.
    return Snapshot{hero.body->modelMatrix,
                    hero.body->rotationMatrix,
                    hero.tail->modelMatrix,
                    hero.tailSwing,
                    loop->heroControl.falling,
                    loop->heroControl.jumping,
                    loop->heroControl.jumpStartY,
                    loop->heroControl.tailSwingUp,
                    state.timeLeft,
                    state.miceLeft,
                    state.lives,
                    state.onPlatform,
                    state.fellIntoWater,
                    state.currentPlatform,
                    loop->world->objects,
                    loop->started,
                    loop->paused,
                    gameRunning,
                    loop->statusMessage->secondsLeft,
                    camera.pitch,
                    camera.distance,
                    camera.attached,
                    camera.target,
                    camera.heroRotation};
}

void ReplayPlanner::restore(const Snapshot& s) {
    Hero& hero = *loop->world->hero;
    GameState& state = *loop->gameState;
    orvel::scene::Camera& camera = *loop->camera;
    hero.body->modelMatrix = s.body;
    hero.body->rotationMatrix = s.bodyRotation;
    hero.tail->modelMatrix = s.tail;
    hero.tailSwing = s.tailSwing;
    loop->heroControl.falling = s.falling;
    loop->heroControl.jumping = s.jumping;
    loop->heroControl.jumpStartY = s.jumpStartY;
    loop->heroControl.tailSwingUp = s.tailSwingUp;
    state.timeLeft = s.timeLeft;
    state.miceLeft = s.miceLeft;
    state.lives = s.lives;
    state.onPlatform = s.onPlatform;
    state.fellIntoWater = s.fellIntoWater;
    state.currentPlatform = s.currentPlatform;
    loop->world->objects = s.objects;
    loop->started = s.started;
    loop->paused = s.paused;
    gameRunning = s.running;
    loop->statusMessage->secondsLeft = s.messageLeft;
    // Zeroed first, so that the saved pitch handed to addPitch counts from zero and not from what
    // the tried move left.
    camera.pitch = 0.0f;
    camera.addPitch(s.pitch);
    camera.distance = s.distance;
    camera.attached = s.attached;
    camera.target = s.target;
    camera.heroRotation = s.heroRotation;
}

float ReplayPlanner::heading() const {
    // The body's rotation applied to +z; with x first in atan2, facing +z gives 0 and facing +x
    // gives 90.
    const glm::vec4 forward = loop->world->hero->body->rotationMatrix * glm::vec4(0, 0, 1, 0);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

void ReplayPlanner::hold(const InputRecord& record, int ticks, std::vector<InputRecord>& played) {
    for (int i = 0; i < ticks; ++i) {
        steps->tick(record);
        played.push_back(record);
    }
}

void ReplayPlanner::play(const Move& move, std::vector<InputRecord>& played) {
    // The pointer turns 0.01 degrees a pixel, left as it moves left.
    float turn = move.heading - heading();
    // Takes the short way round: from 170 to -170 the difference is -340, which becomes 20, and
    // the pointer moves -2000 pixels.
    turn = std::remainder(turn, 360.0f);
    InputRecord look;
    look.pointerX = std::round(-turn / 0.01f);
    hold(look, 1, played);
    InputRecord run;
    run.run = true;
    run.jump = move.jump;
    // One tick at a time, so that the run stops once the game is over; fewer than runTicks may be
    // logged.
    for (int i = 0; i < move.runTicks && !loop->gameState->isOver(); ++i) {
        hold(run, 1, played);
    }
    // Standing still until the cat stands again.
    for (int i = 0; i < kMaxWaitTicks && !loop->gameState->isOver(); ++i) {
        const float before = loop->world->hero->body->position().y;
        hold(InputRecord(), 1, played);
        if (!loop->heroControl.falling && loop->world->hero->body->position().y == before) {
            break;
        }
    }
}

bool ReplayPlanner::reach(SceneObject* target, std::vector<InputRecord>& played, int maxMoves) {
    const auto taken = [&] {
        const std::vector<SceneObject*>& objects = loop->world->objects;
        return std::find(objects.begin(), objects.end(), target) == objects.end();
    };
    // Where the cat stands, as a place to search from: a platform, or a patch of the deck.
    const auto place = [&]() -> std::pair<const void*, int> {
        const GameState& state = *loop->gameState;
        if (state.onPlatform) {
            return {state.currentPlatform, 0};
        }
        // Patches are 4 by 4 units and height is left out: x 9 and z -1 give 2 * 1000 - 1 = 1999.
        const glm::vec3 p = loop->world->hero->body->position();
        return {nullptr, static_cast<int>(std::floor(p.x / 4.0f)) * 1000 +
                             static_cast<int>(std::floor(p.z / 4.0f))};
    };
    struct Node {
        Snapshot state;
        std::vector<InputRecord> path;
    };
    // Green mice met on the way cost lives: a way that meets none is sought.
    const auto greenMice = [&] {
        const std::vector<SceneObject*>& objects = loop->world->objects;
        return std::count_if(objects.begin(), objects.end(),
                             [](const SceneObject* o) { return o->objectType == GreenMouse; });
    };
    const Snapshot start = save();
    const int lives = loop->gameState->lives;
    const auto green = greenMice();
    const bool greenTarget = target->objectType == GreenMouse;
    std::vector<Node> queue{Node{start, {}}};
    std::set<std::pair<const void*, int>> seen{place()};
    // Breadth first: the fewest moves to the pickup.
    for (size_t next = 0; next < queue.size() && next < static_cast<size_t>(maxMoves) * 10;
         ++next) {
        // A copy, since push_back below may move the queue's storage while this node is still in
        // use.
        const Node node = queue[next];
        // 72 headings, 10 run lengths and jump or not make 1440 trials a node; the default
        // maxMoves of 60 allows 600 nodes.
        for (int degrees = -180; degrees < 180; degrees += 5) {
            for (int runTicks : {3, 6, 9, 12, 16, 20, 25, 30, 40, 55}) {
                for (bool jump : {false, true}) {
                    restore(node.state);
                    std::vector<InputRecord> tried = node.path;
                    play(Move{static_cast<float>(degrees), runTicks, jump}, tried);
                    // A green target is itself one of the mice counted, so the check is off for
                    // it.
                    const bool metGreen = !greenTarget && greenMice() != green;
                    // Asked before isOver, so a pickup whose taking ends the game still counts as
                    // reached.
                    if (taken() && !metGreen && !loop->gameState->fellIntoWater) {
                        restore(start);
                        // Trials log into their own copies, so played grows only here; taken() is
                        // asked again because the answer must hold for this run.
                        for (const InputRecord& record : tried) {
                            hold(record, 1, played);
                        }
                        return taken();
                    }
                    // insert comes last, so a move that ended badly does not mark its place as
                    // seen and a better way there can still be queued.
                    if (loop->gameState->isOver() || metGreen || loop->gameState->lives < lives ||
                        !seen.insert(place()).second) {
                        continue;
                    }
                    queue.push_back(Node{save(), tried});
                }
            }
        }
    }
    // On failure the game is back where it was and played has gained nothing.
    restore(start);
    return false;
}
