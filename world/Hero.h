#pragma once

#include <glm/glm.hpp>

namespace orvel {
namespace scene {
class Model;
}
} // namespace orvel

// The cat: a body the player steers and a tail that follows it.
struct Hero {
    orvel::scene::Model* body; // not owned (the World owns it); its position is the hero's
    orvel::scene::Model* tail; // not owned; re-placed from the body at each turn
    glm::vec3 tailOffset;      // translation applied after copying the body's matrix
    float tailSwing;           // current swing of the tail, degrees
};
