#pragma once

#include "render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

struct aiMesh;
struct aiNode;
struct aiScene;

namespace orvel {
namespace scene {

// What every placed instance of one model file draws: its meshes on the GPU and the GL
// textures they sample. The instances hold it through a shared pointer; the last one to go
// frees it all.
class ModelData {
  public:
    // Imports `path` and uploads its meshes and textures; any import failure ends the program.
    // `shader` is the program of the first instance (it must read positions and normals).
    ModelData(Shader* shader, const std::string& path);
    ~ModelData();

    ModelData(const ModelData&) = delete;
    ModelData& operator=(const ModelData&) = delete;

    // The data of `path`: the one an import cache alive already holds for it, else newly
    // loaded (and handed to that cache for the next instance).
    static std::shared_ptr<ModelData> load(Shader* shader, const std::string& path);

    // The meshes, not owned, in node-walk order: what an instance draws.
    std::vector<mesh::Mesh*> meshList() const;

    std::vector<std::unique_ptr<mesh::Mesh>> meshes; // in node-walk order
    std::vector<mesh::Texture> texturesLoaded;       // owned: every texture the file's meshes use
    std::string directory;                           // model path up to its last '/'

    // The model's path, as it was loaded.
    const std::string& fileName() const { return file; }

  private:
    std::string file; // the model's path, as the lines about it name it

    // Imports the file and walks its nodes.
    void loadModel(Shader* shader, const std::string& path);
    // Builds the node's meshes, then its children's, depth first.
    void processNode(Shader* shader, aiNode* node, const aiScene* scene);
    // Converts one imported mesh into a new GPU mesh.
    std::unique_ptr<mesh::Mesh> processMesh(Shader* shader, aiMesh* mesh, const aiScene* scene);
};

} // namespace scene
} // namespace orvel
