// Fuzzes the image files the game draws: each input is written as a file and loaded twice,
// as a model's texture (textureFromFile: decoded by FreeImage into 32 bits, uploaded with
// its mip-maps) and as a face of the sky's cube map (SkyBox::loadCubeMap: the same decoder,
// flipped, uploaded to a cube face). Needs an X display for its hidden GL window.

#include "passes/SkyBox.h"
#include "render/TextureFile.h"

#include "FuzzInput.h"
#include "GlTestContext.h"
#include "TempDir.h"
#include "platform/GlHeaders.h"

#include <cstdint>
#include <memory>

namespace {

// Made once: a GL context and a sky to load faces with.
struct Renderer {
    GlTestContext context{8, 8};
    // The sky's own faces are not looked for here (they are missing: one line each).
    orvel::scene::SkyBox sky{nullptr};
};
Renderer* renderer = nullptr; // lives until the process ends

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    renderer = new Renderer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempDir folder;
    const std::string name = "image";
    fuzz::writeFile((folder.path / name).string(), data, size);

    GLuint texture = orvel::scene::textureFromFile(name.c_str(), folder.path.string());
    glDeleteTextures(1, &texture);
    GLuint cubeMap = renderer->sky.loadCubeMap({(folder.path / name).string()});
    glDeleteTextures(1, &cubeMap);
    // A face that is no square, or a cube map with one face, is a GL error to clear here.
    while (glGetError() != GL_NO_ERROR) {
    }
    return 0;
}
