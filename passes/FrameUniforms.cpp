/*
 * Hands one frame's camera, lamp and shadow values to the programs of a ShaderManager: a loop sets
 * the shared ones, then two programs get a value of their own. glUniform calls write to the
 * program in use, so each group follows its glUseProgram.
 */
#include "passes/FrameUniforms.h"

#include "platform/GlHeaders.h"
#include "render/Shader.h"
#include "render/ShaderManager.h"
#include "render/TextureUnits.h"

#include <glm/gtc/type_ptr.hpp>

namespace orvel {
namespace scene {

namespace {

// GL ignores a write to location -1, which is what it reports for a name the program does not use.
void setMatrix(Shader* shader, const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(shader->uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

void setVector(Shader* shader, const char* name, const glm::vec3& value) {
    glUniform3fv(shader->uniform(name), 1, glm::value_ptr(value));
}

} // namespace

void FrameUniforms::uploadTo(ShaderManager& shaders) const {
    for (const auto& entry : shaders.shaders) {
        Shader* shader = entry.second;
        glUseProgram(shader->program);
        setMatrix(shader, "proj", projection);
        setMatrix(shader, "view_proj", viewProjection);
        setMatrix(shader, "view", cameraToWorld);
        setVector(shader, "cameraPos", cameraPosition);
        setVector(shader, "eyeDir", eyeDirection);
        glUniform1i(shader->uniform("shadowMap"), unit::kShadowMap);
        setMatrix(shader, "lightSpaceMatrix", lightSpaceMatrix);
        setVector(shader, "lightPos", lampPosition);
        setVector(shader, "lightDir", lightDirection);
        setVector(shader, "lightColor", lightColor);
    }

    Shader* sky = shaders.getShader("SkyBox");
    glUseProgram(sky->program);
    // Has to come after the loop, whose view_proj would otherwise replace this one.
    setMatrix(sky, "view_proj", skyViewProjection);

    Shader* water = shaders.getShader("Water");
    glUseProgram(water->program);
    glUniform1f(water->uniform("time"), waterTime);
}

} // namespace scene
} // namespace orvel
