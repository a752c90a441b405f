#pragma once

#include "render/Mesh.h"
#include "render/ModelData.h"
#include "render/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace orvel {
namespace scene {

class Light;

// A placed model loaded from a file through Assimp: its meshes, its textures and the
// light that shades it. Instances of one file loaded while an import cache lives share the
// meshes and textures (ModelData); placement, program, light and toggles are each its own.
class Model : public SceneObject {
  public:
    // Loads `path` at once (or takes the data an import cache holds for it); any import
    // failure ends the program.
    Model(const glm::mat4& modelMatrix, int objectType, Shader* shader, const char* path);
    ~Model() override;

    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Sends the matrices, normal mapping and light uniforms, then draws every mesh.
    void draw() override;
    // Draws once with `shader` in place of the model's own program, then restores it (the
    // meshes, shared with other instances, are drawn with whichever program is passed).
    void drawWithShader(Shader* shader) override;
    // Each mesh with the program its own diffuse texture needs: only the meshes with cut-outs
    // pay for the texture read and the discard.
    void drawDepth(Shader* depth, Shader* cutOutDepth) override;
    // Pickups (mice, hearts, clocks) spin about their own vertical axis.
    void update(float deltaTime) override;
    // Re-filters every texture of the model; leaves the last one bound on the active unit.
    void setTextureFilter(GLint minFilter, GLint magFilter) override;
    void toggleNormalMapping() override;
    // Some mesh's diffuse texture has texels the programs cut out (the shadow pass then
    // needs the program that leaves them out too).
    bool hasCutOuts() const { return cutOuts; }

    Shader* shader;                            // not owned
    Light* light;                              // not owned; null lights in blue
    glm::vec3 lightPosition;                   // light position of the last draw
    glm::vec3 lightColor;                      // light colour of the last draw
    bool normalMapping;                        // value of "normalMapping"
    std::shared_ptr<ModelData> data;           // shared with the other instances of the file
    std::vector<mesh::Mesh*> meshes;           // data's, in node-walk order
    std::vector<mesh::Texture> texturesLoaded; // data's: every texture the meshes use
    std::string directory;                     // model path up to its last '/'

  private:
    bool cutOuts; // worked out once from the meshes as the model is loaded

    // Sends the four "light." uniforms from the light (or the blue stand-in).
    void sendLight();
};

} // namespace scene
} // namespace orvel
