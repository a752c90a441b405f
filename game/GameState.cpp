/*
 * Keeps score of one game and applies its rules. update() takes time off the clock, tests the hero
 * against every object in the World, lets collect() apply pickups, and only then decides whether
 * the game is lost or won, so everything met in one step counts together. The result stays
 * readable through isOver(), isLost(), isWon() and endCause() until restart(). hudLines() turns
 * the same numbers into text, which drawHud() draws.
 */
#include "game/GameState.h"

#include "audio/SoundHandler.h"
#include "passes/Text.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/SceneObject.h"
#include "world/GamePath.h"
#include "world/Hero.h"
#include "world/World.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <glm/glm.hpp>

namespace {

// Bounding spheres, with a strict comparison: radii 1.0 and 0.5 touch at distance 1.4 but not at
// exactly 1.5.
bool touches(const orvel::scene::SceneObject* a, const orvel::scene::SceneObject* b) {
    return glm::length(a->position() - b->position()) < a->radius + b->radius;
}

bool isPickup(int type) {
    return type == Mouse || type == GreenMouse || type == Heart || type == Clock;
}

} // namespace

// The path must already hold a platform, because the first one is taken here.
GameState::GameState(World* world, orvel::scene::Text* text, SoundHandler* sound)
    : text(text), world(world), sound(sound), currentPlatform(world->path->platforms.at(0)) {}

// harmfulTouches is left running; it is read as a difference across a step, so its total does not
// matter. Call this after the World is reset, as it takes the first platform from it.
void GameState::restart() {
    miceLeft = kStartMice;
    lives = kStartLives;
    timeLeft = kStartTime;
    onPlatform = true;
    fellIntoWater = false;
    cause = EndCause::NotEnded;
    currentPlatform = world->path->platforms.at(0);
}

bool GameState::isOver() const {
    return isLost() || miceLeft <= 0;
}

bool GameState::isLost() const {
    return timeLeft <= 0.0 || lives <= 0 || fellIntoWater;
}

bool GameState::isWon() const {
    return miceLeft <= 0 && !isLost();
}

// Must not run again once the game is over, or the end sound would play at each step;
// LoopHelper::step() sees to that. Judging the end last lets a clock rescue the step that ran out:
// 0.01 s left less 0.02 s is -0.01, and the bonus makes it 24.99.
void GameState::update(double deltaTime) {
    timeLeft -= deltaTime;
    // Worked out afresh each step, while currentPlatform keeps the last one touched during a jump.
    onPlatform = false;

    orvel::scene::SceneObject* hero = world->hero->body;
    // Walk a copy: collecting a pickup erases it from the World's own list.
    for (orvel::scene::SceneObject* object : world->getObjects()) {
        if (isPickup(object->objectType) && touches(object, hero)) {
            collect(object);
        } else if (object->objectType == Solid && touches(object, hero)) {
            // The last solid in list order wins when the hero overlaps several.
            currentPlatform = object;
            onPlatform = true;
        }
    }

    if (!onPlatform && hero->position().y <= 0.0f) {
        fellIntoWater = true;
        lives = 0;
        playEffect(sound->splashSound);
    }

    if (isLost()) {
        cause = lossCause();
        endGame(sound->gameOverSound);
    } else if (isWon()) {
        cause = EndCause::Won;
        endGame(sound->purringSound);
    }
}

// Relies on isLost() being true: with water and lives ruled out, only the clock remains.
GameState::EndCause GameState::lossCause() const {
    if (fellIntoWater) {
        return EndCause::FellIntoWater;
    }
    if (lives <= 0) {
        return EndCause::OutOfLives;
    }
    return EndCause::OutOfTime;
}

void GameState::collect(orvel::scene::SceneObject* pickup) {
    switch (pickup->objectType) {
    case Mouse:
        miceLeft -= 1;
        playEffect(sound->screamSound);
        break;
    case GreenMouse:
        lives -= 1;
        ++harmfulTouches;
        playEffect(sound->meowSound);
        break;
    case Heart:
        lives += 1;
        playEffect(sound->bonusSound);
        break;
    case Clock:
        timeLeft += kClockBonus;
        playEffect(sound->bonusSound);
        break;
    }
    std::vector<orvel::scene::SceneObject*>& objects = world->objects;
    // Only the list entry goes; the object is not deleted here. LoopHelper's visibleObjects may
    // still point to it and update it until the next frame gathers its list.
    objects.erase(std::remove(objects.begin(), objects.end(), pickup), objects.end());
}

void GameState::playEffect(const std::string& file) {
    if (sound->effectsEngine != nullptr) {
        // With tracking off, irrKlang returns no sound object that would have to be dropped.
        sound->effectsEngine->play2D(file.c_str(), false, false, false);
    }
}

// Stopping comes first, so it cannot cut off the jingle even if both pointers name one engine.
void GameState::endGame(const std::string& jingle) {
    if (sound->musicEngine != nullptr) {
        sound->musicEngine->stopAllSounds();
    }
    playEffect(jingle);
}

std::string GameState::hudTimeText(double timeLeft) {
    // Truncates instead of rounding: 89.98 s shows as "Time: 01:29".
    const std::int32_t whole = static_cast<std::int32_t>(timeLeft);
    const std::time_t seconds = whole < 0 ? 0 : whole;
    std::tm broken{};
    gmtime_r(&seconds, &broken);
    char buffer[26];
    std::snprintf(buffer, sizeof buffer, "Time: %02d:%02d", broken.tm_min, broken.tm_sec);
    return buffer;
}

std::vector<orvel::scene::PlacedLine> GameState::hudLines() const {
    // Larger text moves the lines apart, and down by as much as the letters grow above the
    // first baseline, so they neither overlap nor leave the window.
    const float drop = (hudScale - 1.0f) * static_cast<float>(text->pixelHeight) /
                       static_cast<float>(text->height);
    return {{hudTimeText(timeLeft), 0.001f, 0.001f + drop, hudScale},
            {"Mice left: " + std::to_string(miceLeft), 0.001f, 0.05f * hudScale + drop, hudScale},
            {"Life left: " + std::to_string(lives), 0.001f, 0.1f * hudScale + drop, hudScale}};
}

void GameState::drawHud() {
    for (const orvel::scene::PlacedLine& line : hudLines()) {
        text->drawLine(line);
    }
}
