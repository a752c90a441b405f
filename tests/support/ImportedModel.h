#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

struct aiScene;

namespace Assimp {
class Importer;
}

// A model file imported the way the game imports it (Assimp with the flags 0x800B), kept
// for tests that look at its meshes, materials and shape.
class ImportedModel {
  public:
    // The game's post-processing: tangents, joined vertices, triangles, sorted by type.
    static constexpr unsigned kGameFlags = 0x800B;

    // `relative` is the path as the game writes it, below the data folder.
    explicit ImportedModel(const std::string& relative);
    ~ImportedModel();
    ImportedModel(const ImportedModel&) = delete;
    ImportedModel& operator=(const ImportedModel&) = delete;

    // Null when the import failed; `error` then says why.
    const aiScene* scene = nullptr;
    std::string error;
    // Folder that material texture names are relative to (as the game forms it).
    std::string directory;

    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
    // The highest point of the model straight above or below (x, z), or -1e30 when a
    // vertical line there misses it.
    float surfaceHeight(float x, float z) const;
    // Bounds of the vertices lower than `y`.
    void boundsBelow(float y, glm::vec3& low, glm::vec3& high) const;

  private:
    std::unique_ptr<Assimp::Importer> importer_;
};
