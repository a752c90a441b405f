#include "render/ModelFile.h"

#include "platform/DataPath.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvel {
namespace scene {

namespace {
// Tangents, shared vertices, triangles, one primitive type per mesh: 0x800B.
const unsigned int kImportFlags = aiProcess_CalcTangentSpace | aiProcess_JoinIdenticalVertices |
                                  aiProcess_Triangulate | aiProcess_SortByPType;
static_assert(kImportFlags == 0x800B, "import flags");

// The first material library named by an OBJ file's "mtllib" lines whose material statements
// begin before its first "newmtl" line, or "" when there is none. Assimp's OBJ importer
// dereferences a null material on such a statement and crashes, so the file is refused first.
std::string libraryWithoutFirstMaterial(const std::string& objPath) {
    std::ifstream obj(objPath, std::ios::binary);
    const std::filesystem::path folder = std::filesystem::path(objPath).parent_path();
    std::string line;
    while (std::getline(obj, line)) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword != "mtllib") {
            continue;
        }
        std::string name;
        while (words >> name) {
            std::ifstream library(folder / name, std::ios::binary);
            std::string statement;
            while (std::getline(library, statement)) {
                std::istringstream libraryWords(statement);
                std::string first;
                if (!(libraryWords >> first) || first[0] == '#') {
                    continue;
                }
                if (first != "newmtl") {
                    return (folder / name).string();
                }
                break;
            }
        }
    }
    return "";
}

} // namespace

const aiScene* importModelScene(Assimp::Importer& importer, const std::string& path,
                                std::string& problem) {
    problem.clear();
    const std::string native = platform::nativePath(path);
    const std::string library = libraryWithoutFirstMaterial(native);
    if (!library.empty()) {
        problem = "material library sets a material before naming one: " + library;
        return nullptr;
    }
    const aiScene* scene = importer.ReadFile(native, kImportFlags);
    // NOTE: the incomplete flag is a bit among others (the vertex joining always adds one),
    // so it is tested as a bit.
    if (scene == nullptr || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) ||
        scene->mRootNode == nullptr) {
        problem = importer.GetErrorString();
        return nullptr;
    }
    // The vertex loop reads normals unconditionally; a file without them is refused here.
    for (unsigned int i = 0; i < scene->mNumMeshes; ++i) {
        if (!scene->mMeshes[i]->HasNormals()) {
            problem = "mesh has no normals: " + path;
            return nullptr;
        }
    }
    return scene;
}

} // namespace scene
} // namespace orvel
