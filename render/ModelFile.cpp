#include "render/ModelFile.h"

#include "platform/DataPath.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <assimp/DefaultIOSystem.h>
#include <assimp/Importer.hpp>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace orvel {
namespace scene {

namespace {
// Tangents, shared vertices, triangles, one primitive type per mesh: 0x800B.
const unsigned int kImportFlags = aiProcess_CalcTangentSpace | aiProcess_JoinIdenticalVertices |
                                  aiProcess_Triangulate | aiProcess_SortByPType;
static_assert(kImportFlags == 0x800B, "import flags");

// The largest model file read: a million vertices with normals and texture coordinates take
// about 100 MB as OBJ text, far more than any model of this game.
constexpr std::size_t kLargestModelFile = 256u << 20; // bytes
// The largest material library read: a few hundred bytes a material.
constexpr std::size_t kLargestMaterialLibrary = 1u << 20; // bytes

std::size_t largestFileFor(const std::string& path) {
    return std::filesystem::path(path).extension() == ".mtl" ? kLargestMaterialLibrary
                                                             : kLargestModelFile;
}

// Every file the importer opens (the model and its material libraries) comes through here:
// only a regular file within its kind's size, opened without blocking, so a named pipe or a
// device named in a model never holds or floods the game. A file that is refused counts as
// missing.
class RegularFileSystem : public Assimp::DefaultIOSystem {
  public:
    bool Exists(const char* file) const override {
        platform::FileProblem problem = platform::FileProblem::None;
        const int descriptor = platform::openRegularFile(file, largestFileFor(file), &problem);
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        return problem == platform::FileProblem::None;
    }

    Assimp::IOStream* Open(const char* file, const char* mode) override {
        if (std::strchr(mode, 'w') != nullptr || std::strchr(mode, 'a') != nullptr) {
            return nullptr; // models are only read
        }
        const platform::FileContents contents =
            platform::readRegularFile(file, largestFileFor(file));
        if (!contents) {
            return nullptr;
        }
        auto* bytes = new uint8_t[contents.bytes.size()];
        std::copy(contents.bytes.begin(), contents.bytes.end(), bytes);
        // The stream owns the bytes and deletes them when the importer closes it.
        return new Assimp::MemoryIOStream(bytes, contents.bytes.size(), true);
    }
};

// The first material library named by an OBJ file's "mtllib" lines whose material statements
// begin before its first "newmtl" line, or "" when there is none. Assimp's OBJ importer
// dereferences a null material on such a statement and crashes, so the file is refused first.
// True when a material library's text sets a material before its first "newmtl" line.
bool setsMaterialBeforeNaming(const platform::FileContents& library) {
    std::istringstream statements(library.bytes);
    std::string statement;
    while (std::getline(statements, statement)) {
        std::istringstream words(statement);
        std::string first;
        if (!(words >> first) || first[0] == '#') {
            continue;
        }
        return first != "newmtl";
    }
    return false;
}

std::string libraryWithoutFirstMaterial(const std::string& objPath) {
    std::istringstream obj(platform::readRegularFile(objPath, kLargestModelFile).bytes);
    const std::filesystem::path folder = std::filesystem::path(objPath).parent_path();
    // NOTE: a library that cannot be opened makes the importer fall back on the model's own
    // name with "mtl" in place of its last three letters, so that one is checked too.
    const std::string fallback =
        objPath.size() >= 3 ? objPath.substr(0, objPath.size() - 3) + "mtl" : objPath;
    std::string line;
    while (std::getline(obj, line)) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword != "mtllib") {
            continue;
        }
        std::string name;
        while (words >> name) {
            std::string path = (folder / name).string();
            platform::FileContents library =
                platform::readRegularFile(path, kLargestMaterialLibrary);
            if (!library) {
                path = fallback;
                library = platform::readRegularFile(path, kLargestMaterialLibrary);
            }
            if (setsMaterialBeforeNaming(library)) {
                return path;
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
    importer.SetIOHandler(new RegularFileSystem()); // the importer owns it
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
