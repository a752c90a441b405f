#pragma once

#include "render/SceneObject.h"

namespace orvel {
namespace scene {

// The lamp: a point whose position (translation column) and colour light every model.
// It draws no geometry.
class Light : public SceneObject {
  public:
    Light(const glm::mat4& modelMatrix, Shader* shader);

    // Sends "lightColor" (when the program has it) and "model"; draws nothing.
    void draw() override;
    void drawWithShader(Shader* shader) override;
    void update(float deltaTime) override;
    void setTextureFilter(GLint minFilter, GLint magFilter) override;
    void toggleNormalMapping() override;

    Shader* shader;           // not owned
    glm::vec3 lightColor;     // colour of the light
    glm::vec3 lightDirection; // never changed; sent as "lightDir" by the scene pass
};

} // namespace scene
} // namespace orvel
