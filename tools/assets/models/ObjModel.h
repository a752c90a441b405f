#pragma once

#include "Material.h"
#include "MeshData.h"

#include <string>
#include <vector>

namespace assets {

// A model being assembled: named parts, each drawn with one material, written out as a
// Wavefront OBJ file with its MTL file beside it.
class ObjModel {
  public:
    void addMaterial(const Material& material);
    // Adds `mesh` to the part `name` drawn with `material` (one mesh per part on import).
    void addPart(const std::string& name, const std::string& material, const MeshData& mesh);

    // Writes `<folder>/<baseName>.obj` and `<folder>/<baseName>.mtl`; false on failure.
    bool write(const std::string& folder, const std::string& baseName) const;
    Bounds bounds() const;

  private:
    struct Part {
        std::string name;
        std::string material;
        MeshData mesh;
    };
    bool writeMaterials(const std::string& path) const;

    std::vector<Material> materials_;
    std::vector<Part> parts_;
};

} // namespace assets
