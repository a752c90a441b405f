// Fuzzes the model files the game loads: an OBJ file with its MTL material library and one
// texture image. Each input holds the three, in that order, parted by marker lines (an
// input without them is all OBJ); they are written as model.obj, model.mtl and texture.img,
// which the seeds' "mtllib" and "map_" lines name. The model is imported and checked as the
// game does, built into meshes and textures under an import cache as the World builds it,
// and drawn once. Needs an X display for its hidden GL window.

#include "render/ImportCache.h"
#include "render/Model.h"
#include "render/ModelFile.h"
#include "render/Shader.h"

#include "FuzzInput.h"
#include "GlTestContext.h"
#include "TempDir.h"
#include "platform/GlHeaders.h"

#include <assimp/Importer.hpp>
#include <cstdint>
#include <string>

namespace {

// The lines that part an input; the seed maker writes the same.
const std::vector<std::string> kMarkers = {"\n#lidorra-fuzz-mtl\n", "\n#lidorra-fuzz-texture\n"};

// Made once: a GL context and the program the mice are drawn with (every attribute a mesh
// feeds, and normal-map textures).
struct Renderer {
    GlTestContext context{8, 8};
    Shader shader{LIDORRA_SHADER_DIR "/NormalMap.vert", LIDORRA_SHADER_DIR "/NormalMap.frag"};
};
Renderer* renderer = nullptr; // lives until the process ends

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    renderer = new Renderer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempDir folder;
    const std::vector<std::string> parts = fuzz::splitParts(data, size, kMarkers);
    const char* const names[] = {"model.obj", "model.mtl", "texture.img"};
    for (size_t i = 0; i < parts.size(); ++i) {
        folder.write(names[i], parts[i]);
    }
    const std::string path = (folder.path / names[0]).string();

    orvel::scene::ImportCache cache;
    Assimp::Importer importer;
    std::string problem;
    // A file the game would refuse ends the game with a line; here it ends the input.
    if (orvel::scene::importModelScene(importer, path, problem) == nullptr) {
        return 0;
    }
    cache.keepScene(path, importer.GetOrphanedScene());
    {
        orvel::scene::Model model(glm::mat4(1.0f), 3, &renderer->shader, path.c_str());
        model.draw();
        glFinish();
    } // the model's meshes and textures go with it
    while (glGetError() != GL_NO_ERROR) {
    }
    return 0;
}
