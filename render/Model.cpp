/*
 * Places a loaded model in the scene and draws it lit. The meshes and textures come from data that
 * other instances may share, so whatever differs between instances, such as the matrix, the light
 * and the normal mapping switch, is sent as uniforms on each draw before the meshes are drawn. The
 * depth pass can instead choose a program for each mesh. The program must be in use before the
 * light is sent, which draw() sees to.
 */
#include "render/Model.h"

#include "platform/GlHeaders.h"
#include "render/Light.h"
#include "render/ObjectType.h"
#include "render/TextureUnits.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace orvel {
namespace scene {

namespace {
const float kSpinDegreesPerSecond = 45.0f;
// A white lamp gives 0.2 ambient and 0.5 diffuse in each channel; the specular part stays full
// white whatever the lamp's colour.
const float kAmbientShare = 0.2f;
const float kDiffuseShare = 0.5f;
// Without a lamp a model is lit in blue from a fixed point, which makes a missing light
// easy to see.
const glm::vec3 kFallbackLightPosition(1.0f, 10.0f, 0.0f);
const glm::vec3 kFallbackLightColor(0.0f, 0.0f, 1.0f);
const glm::vec3 kSpecular(1.0f, 1.0f, 1.0f);

// Kinds that spin: mouse, green mouse, heart, clock.
bool spins(int objectType) {
    return objectType == Mouse || objectType == GreenMouse || objectType == Heart ||
           objectType == Clock;
}
} // namespace

// Members are initialised in the order the class declares them, so data must stay declared before
// meshes, texturesLoaded and directory, and meshes before cutOuts. The mesh pointers stay valid
// because data is held for as long as the model lives.
Model::Model(const glm::mat4& modelMatrix, int objectType, Shader* shader, const char* path)
    : SceneObject(modelMatrix, objectType), shader(shader), light(nullptr), lightPosition(0.0f),
      lightColor(0.0f), normalMapping(true), data(ModelData::load(shader, path)),
      meshes(data->meshList()), texturesLoaded(data->texturesLoaded), directory(data->directory),
      cutOuts(std::any_of(meshes.begin(), meshes.end(),
                          [](const mesh::Mesh* mesh) { return mesh->hasCutOuts(); })) {}

Model::~Model() = default;

void Model::sendLight() {
    const GLint positionLocation = shader->uniform("light.position");
    const GLint ambientLocation = shader->uniform("light.ambient");
    const GLint diffuseLocation = shader->uniform("light.diffuse");
    const GLint specularLocation = shader->uniform("light.specular");
    if (light != nullptr) {
        lightPosition = light->position();
        lightColor = light->lightColor;
    } else {
        lightPosition = kFallbackLightPosition;
        lightColor = kFallbackLightColor;
    }
    glUniform3fv(ambientLocation, 1, glm::value_ptr(lightColor * kAmbientShare));
    glUniform3fv(diffuseLocation, 1, glm::value_ptr(lightColor * kDiffuseShare));
    glUniform3fv(specularLocation, 1, glm::value_ptr(kSpecular));
    glUniform3fv(positionLocation, 1, glm::value_ptr(lightPosition));
}

void Model::draw() {
    glUseProgram(shader->program);
    glUniformMatrix4fv(shader->uniform("model"), 1, GL_FALSE, glm::value_ptr(modelMatrix));
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling: a
    // scale of (2, 1, 1) becomes (0.5, 1, 1) for normals. It needs a matrix that can be inverted.
    const glm::mat4 normalMatrix = glm::transpose(glm::inverse(modelMatrix));
    glUniformMatrix4fv(shader->uniform("t_i_model"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform1i(shader->uniform("normalMapping"), normalMapping ? 1 : 0);
    sendLight();
    glUniform1i(shader->uniform("skybox"), unit::kSky);
    glUniform1i(shader->uniform("skyFill"), unit::kSkyFill);
    for (mesh::Mesh* mesh : meshes) {
        mesh->draw(shader);
    }
}

void Model::drawWithShader(Shader* substitute) {
    Shader* own = shader;
    shader = substitute;
    draw();
    shader = own;
}

void Model::drawDepth(Shader* depth, Shader* cutOutDepth) {
    if (!cutOuts) {
        drawWithShader(depth);
        return;
    }
    Shader* sent = nullptr; // the program that has this model's matrix
    // Starts at null on each call, because either program may still hold another model's matrix.
    // Meshes needing depth, depth, cut-out, depth send the matrix three times, once per change of
    // program.
    for (mesh::Mesh* mesh : meshes) {
        Shader* program = mesh->hasCutOuts() ? cutOutDepth : depth;
        if (program != sent) {
            glUseProgram(program->program);
            glUniformMatrix4fv(program->uniform("model"), 1, GL_FALSE, glm::value_ptr(modelMatrix));
            sent = program;
        }
        mesh->draw(program);
    }
}

void Model::update(float deltaTime) {
    if (spins(objectType)) {
        // Scaling by the elapsed time keeps the speed independent of the frame rate: 0.02 gives
        // 0.9 degrees.
        rotate(0, deltaTime * kSpinDegreesPerSecond);
    }
}

// Filters are stored in the texture objects, so this also changes the other instances that share
// them.
void Model::setTextureFilter(GLint minFilter, GLint magFilter) {
    for (const mesh::Texture& texture : texturesLoaded) {
        glBindTexture(GL_TEXTURE_2D, texture.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    }
}

void Model::toggleNormalMapping() {
    normalMapping = !normalMapping;
}

} // namespace scene
} // namespace orvel
