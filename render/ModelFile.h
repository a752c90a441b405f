#pragma once

#include <string>

struct aiScene;
namespace Assimp {
class Importer;
}

namespace orvel {
namespace scene {

// Imports the model file `path` (Windows separators allowed) into `importer`, which keeps
// the scene, with the post-processing every model gets. Returns null when the scene cannot
// be drawn - the file cannot be read, a material library it reads sets a material before naming
// one, the scene is incomplete or has no root node, or a mesh has no normals - and `problem`
// then says why.
const aiScene* importModelScene(Assimp::Importer& importer, const std::string& path,
                                std::string& problem);

} // namespace scene
} // namespace orvel
