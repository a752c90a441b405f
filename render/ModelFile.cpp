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
#include <memory>
#include <string_view>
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

// True when a material library's text, read as the importer reads it, sets a material before
// its first "newmtl" line. The importer's reader keeps no material until one is named and
// crashes on a statement that sets one; so the check errs towards refusing:
// - a line ends at a carriage return, a line feed, a form feed or a zero byte;
// - after a line end, blanks (spaces and tabs) are skipped; at the start of the file they are
//   not, so an indented first line is skipped whole and names nothing;
// - an empty line and a comment ("#") set nothing; any other line before the first "newmtl"
//   word counts as one that sets a material, even where the importer would skip it.
bool setsMaterialBeforeNaming(const std::string& text) {
    static const char kLineEnds[] = {'\r', '\n', '\f', '\0'};
    const std::string_view lineEnds(kLineEnds, sizeof kLineEnds);
    const std::string_view all(text);
    std::size_t at = 0;
    bool fileStart = true;
    while (at < all.size()) {
        const std::size_t lineStart = at;
        at = std::min(all.find_first_not_of(" \t", at), all.size());
        const bool indentedFirstLine = fileStart && at > lineStart;
        fileStart = false;
        const std::size_t end = std::min(all.find_first_of(lineEnds, at), all.size());
        const std::string_view line = all.substr(at, end - at);
        at = end + 1;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const bool names = line.substr(0, 6) == "newmtl" &&
                           (line.size() == 6 || line[6] == ' ' || line[6] == '\t');
        if (names && indentedFirstLine) {
            continue;
        }
        return !names;
    }
    return false;
}

// Every file the importer opens (the model and its material libraries) comes through here:
// only a regular file within its kind's size, opened without blocking, so a named pipe or a
// device named in a model never holds or floods the game. A file that is refused counts as
// missing.
//
// A file opened while another is still open is a material library the model names (or the
// one looked for under the model's own name): it is refused when it sets a material before
// naming one, and the first such library is kept in `refusedLibrary` so that the import is
// refused too. The check sees every library the importer reads, however the model's lines
// name it.
class RegularFileSystem : public Assimp::DefaultIOSystem {
  public:
    std::string refusedLibrary;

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
        const bool library = *openStreams > 0;
        const platform::FileContents contents = platform::readRegularFile(
            file, library ? kLargestMaterialLibrary : largestFileFor(file));
        if (!contents) {
            return nullptr;
        }
        if (library && setsMaterialBeforeNaming(contents.bytes)) {
            if (refusedLibrary.empty()) {
                refusedLibrary = file;
            }
            return nullptr;
        }
        auto* bytes = new uint8_t[contents.bytes.size()];
        std::copy(contents.bytes.begin(), contents.bytes.end(), bytes);
        return new CountedStream(bytes, contents.bytes.size(), openStreams);
    }

  private:
    // A stream that owns its bytes and counts itself among the open ones while it lives (the
    // importer deletes some streams itself rather than closing them here).
    class CountedStream : public Assimp::MemoryIOStream {
      public:
        CountedStream(uint8_t* bytes, std::size_t size, std::shared_ptr<int> open)
            : Assimp::MemoryIOStream(bytes, size, true), open_(std::move(open)) {
            ++*open_;
        }
        ~CountedStream() override { --*open_; }
        CountedStream(const CountedStream&) = delete;
        CountedStream& operator=(const CountedStream&) = delete;

      private:
        std::shared_ptr<int> open_;
    };

    std::shared_ptr<int> openStreams = std::make_shared<int>(0);
};

} // namespace

const aiScene* importModelScene(Assimp::Importer& importer, const std::string& path,
                                std::string& problem) {
    problem.clear();
    const std::string native = platform::nativePath(path);
    auto* files = new RegularFileSystem();
    importer.SetIOHandler(files); // the importer owns it
    const aiScene* scene = importer.ReadFile(native, kImportFlags);
    if (!files->refusedLibrary.empty()) {
        problem = "material library sets a material before naming one: " + files->refusedLibrary;
        importer.FreeScene();
        return nullptr;
    }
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
