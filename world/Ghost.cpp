#include "world/Ghost.h"

#include "platform/GlHeaders.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/SceneObject.h"

Ghost::Ghost(Hero cat) : cat(cat), body(cat.body), tail(cat.tail) {
    pose.keep(this->cat);
}

Ghost::~Ghost() = default;

void Ghost::setRun(std::optional<ReplayFile> run) {
    best = std::move(run);
    cursor.restart(best ? &*best : nullptr);
}

void Ghost::restart(const Hero& start, const orvel::scene::SceneObject* startPlatform) {
    HeroPose::of(start).applyTo(cat);
    cat.tailSwing = start.tailSwing;
    control = HeroControl();
    control.jumpStartY = cat.body->position().y;
    onPlatform = true;
    platform = startPlatform;
    cursor.restart(best ? &*best : nullptr);
    pose.keep(cat);
}

void Ghost::keepPose() {
    pose.keep(cat);
}

void Ghost::step(float seconds, const std::vector<orvel::scene::SceneObject*>& objects) {
    if (!best || platform == nullptr) {
        return;
    }
    const InputRecord* input = cursor.next();
    if (input == nullptr) {
        return; // the run is over: the ghost stands where it won
    }
    control.step(seconds, *input, cat, {onPlatform, platform});
    // The platform as the rules find the hero's: the last solid it overlaps, in list order.
    onPlatform = false;
    const glm::vec3 position = cat.body->position();
    for (const orvel::scene::SceneObject* object : objects) {
        if (object->objectType == Solid &&
            glm::length(object->position() - position) < object->radius + cat.body->radius) {
            platform = object;
            onPlatform = true;
        }
    }
}

void Ghost::draw(float blend, int minFilter, int magFilter, bool sceneBlending) {
    pose.show(cat, blend);
    // A fixed share of the cat over what lies behind it, whatever its texture's alpha; it
    // hides nothing, so it writes no depth.
    glEnable(GL_BLEND);
    glBlendColor(0.0f, 0.0f, 0.0f, kOpacity);
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    glDepthMask(GL_FALSE);
    for (orvel::scene::Model* part : {cat.body, cat.tail}) {
        part->setTextureFilter(minFilter, magFilter);
        part->draw();
    }
    glDepthMask(GL_TRUE);
    if (sceneBlending) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
        glBlendFunc(GL_ZERO, GL_ONE);
    }
    pose.restore(cat);
}
