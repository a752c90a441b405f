/*
 * Draws one shared model once for each green mouse in a list, borrowing that mouse's matrix each
 * time. Until load has run, and again after unload, draw does nothing.
 */
#include "world/HarmfulMarking.h"

#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/SceneObject.h"
#include "render/ShaderManager.h"

#include <glm/glm.hpp>

namespace {

// In the mouse's own space.
const char* const kMarkingModel = "Models//mouse//marking.obj";

} // namespace

// Defined here, where Model is a complete type, as the unique_ptr member needs to delete it.
HarmfulMarking::HarmfulMarking() = default;
HarmfulMarking::~HarmfulMarking() = default;

void HarmfulMarking::load(ShaderManager& shaders, orvel::scene::Light* lamp) {
    // A repeated call also keeps the first lamp; another lamp takes effect only after unload.
    if (model != nullptr) {
        return;
    }
    model = std::make_unique<orvel::scene::Model>(glm::mat4(1.0f), Scenery,
                                                  shaders.getShader("NormalMap"), kMarkingModel);
    model->light = lamp;
}

void HarmfulMarking::unload() {
    model.reset();
}

void HarmfulMarking::draw(const std::vector<orvel::scene::SceneObject*>& objects) {
    if (model == nullptr) {
        return;
    }
    for (orvel::scene::SceneObject* object : objects) {
        if (object->objectType == GreenMouse) {
            model->modelMatrix = object->modelMatrix; // turns and stands with its mouse
            model->draw();
        }
    }
}
