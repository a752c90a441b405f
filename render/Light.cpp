/*
 * Gives the lamp its part in the scene pass as uniforms alone: drawing loads its colour and matrix
 * into a program, and the update, filter and normal mapping calls are accepted but do nothing.
 */
#include "render/Light.h"

#include "platform/GlHeaders.h"
#include "render/ObjectType.h"
#include "render/Shader.h"

#include <glm/gtc/type_ptr.hpp>

namespace orvel {
namespace scene {

namespace {
const float kLightRadius = 0.8f;
} // namespace

Light::Light(const glm::mat4& modelMatrix, Shader* shader)
    : SceneObject(modelMatrix, Scenery), shader(shader), lightColor(1.0f, 1.0f, 1.0f),
      lightDirection(0.0f, 0.0f, 0.0f) {
    radius = kLightRadius;
}

void Light::draw() {
    glUseProgram(shader->program);
    const GLint colorLocation = shader->uniform("lightColor");
    if (colorLocation != -1) {
        glUniform3fv(colorLocation, 1, glm::value_ptr(lightColor));
    }
    glUniformMatrix4fv(shader->uniform("model"), 1, GL_FALSE, glm::value_ptr(modelMatrix));
}

// Because draw() reads the member, the substitute stands in it for one call and is then put back.
void Light::drawWithShader(Shader* substitute) {
    Shader* own = shader;
    shader = substitute;
    draw();
    shader = own;
}

void Light::update(float) {}

void Light::setTextureFilter(GLint, GLint) {}

void Light::toggleNormalMapping() {}

} // namespace scene
} // namespace orvel
