#pragma once

#include "render/GlTypes.h"

#include <glm/glm.hpp>

class Shader;

namespace orvel {
namespace scene {

// Anything placed in the pool scene: a model or the lamp. Carries the placement and the few
// numbers the rules, culling and glow need. Held and deleted through this base.
class SceneObject {
  public:
    SceneObject(const glm::mat4& modelMatrix, int objectType);
    virtual ~SceneObject();

    // Draws the object with its own program.
    virtual void draw() = 0;
    // Draws the object once with a substitute program (the shadow depth pass).
    virtual void drawWithShader(Shader* shader) = 0;
    // Draws the object into the shadow map: the parts whose texture has cut-outs with
    // `cutOutDepth`, which leaves those texels out, the rest with the depth-only `depth`.
    // Without cut-out parts, as drawWithShader(depth).
    virtual void drawDepth(Shader* depth, Shader* cutOutDepth);
    // Advances the object by one simulation step of `deltaTime` seconds.
    virtual void update(float deltaTime) = 0;
    // Moves the object in its own (already transformed) frame.
    virtual void translate(glm::vec3 offset);
    // Sets the minification and magnification filters of the object's textures.
    virtual void setTextureFilter(GLint minFilter, GLint magFilter) = 0;
    // Switches normal mapping on or off for the next draws.
    virtual void toggleNormalMapping() = 0;

    // Turns the object by `degrees` in its own frame about the axis code (RotationAxis.h).
    // Also accumulated in `rotationMatrix`.
    void rotate(int axis, const float& degrees);
    // Scales the object in its own frame.
    void scale(glm::vec3 factors);
    // World position: the translation column of `modelMatrix`.
    glm::vec3 position() const { return glm::vec3(modelMatrix[3]); }

    glm::mat4 modelMatrix;    // object to world; its translation column is the position
    glm::mat4 rotationMatrix; // product of every rotate(), nothing else
    float radius;             // bounding sphere around the position, world units
    float height;             // top of the object above its position, world units
    int objectType;           // kind code (ObjectType.h)
    bool glow;                // drawn into the glow buffers
};

} // namespace scene
} // namespace orvel
