/*
 * Shows a sky by drawing a cube textured with six images in one cube map. prefetch can hand the
 * images to an ImportCache ahead of time; the constructor then uploads the cube and the six faces,
 * taking each face from the current cache if it is there and reading its file otherwise. draw only
 * binds what the constructor made, so a sky box needs a current GL context from construction to
 * destruction.
 */
#include "passes/SkyBox.h"

#include "platform/GlHeaders.h"
#include "platform/Report.h"
#include "render/ImageFile.h"
#include "render/ImportCache.h"
#include "render/MipChain.h"

#include <FreeImage.h>
#include <glm/gtc/type_ptr.hpp>

namespace orvel {
namespace scene {

namespace {

constexpr int kCubeVertices = 36;

// Six faces of two triangles, counter-clockwise as seen from inside the cube.
const GLfloat kCube[kCubeVertices * 3] = {
    -1.0f, 1.0f,  -1.0f, -1.0f, -1.0f, -1.0f, 1.0f,  -1.0f, -1.0f, // z = -1
    1.0f,  -1.0f, -1.0f, 1.0f,  1.0f,  -1.0f, -1.0f, 1.0f,  -1.0f, //
    -1.0f, -1.0f, 1.0f,  -1.0f, -1.0f, -1.0f, -1.0f, 1.0f,  -1.0f, // x = -1
    -1.0f, 1.0f,  -1.0f, -1.0f, 1.0f,  1.0f,  -1.0f, -1.0f, 1.0f,  //
    1.0f,  -1.0f, -1.0f, 1.0f,  -1.0f, 1.0f,  1.0f,  1.0f,  1.0f,  // x = 1
    1.0f,  1.0f,  1.0f,  1.0f,  1.0f,  -1.0f, 1.0f,  -1.0f, -1.0f, //
    -1.0f, -1.0f, 1.0f,  -1.0f, 1.0f,  1.0f,  1.0f,  1.0f,  1.0f,  // z = 1
    1.0f,  1.0f,  1.0f,  1.0f,  -1.0f, 1.0f,  -1.0f, -1.0f, 1.0f,  //
    -1.0f, 1.0f,  -1.0f, 1.0f,  1.0f,  -1.0f, 1.0f,  1.0f,  1.0f,  // y = 1
    1.0f,  1.0f,  1.0f,  -1.0f, 1.0f,  1.0f,  -1.0f, 1.0f,  -1.0f, //
    -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 1.0f,  1.0f,  -1.0f, -1.0f, // y = -1
    1.0f,  -1.0f, -1.0f, -1.0f, -1.0f, 1.0f,  1.0f,  -1.0f, 1.0f,  //
};

} // namespace

const std::vector<std::string> SkyBox::kFacePaths = {
    "Models//cubemap//clouds//clouds_lf.tga", "Models//cubemap//clouds//clouds_rt.tga",
    "Models//cubemap//clouds//clouds_up.tga", "Models//cubemap//clouds//clouds_dn.tga",
    "Models//cubemap//clouds//clouds_ft.tga", "Models//cubemap//clouds//clouds_bk.tga"};

SkyBox::SkyBox(Shader* shader) : shader(shader), modelMatrix(1.0f) {
    buildCube();
    cubeMap = loadCubeMap(kFacePaths);
}

// Asks for the same paths under the same size limit as loadFace does later through takeImage;
// change the two together.
void SkyBox::prefetch(ImportCache& cache) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_CUBE_MAP_TEXTURE_SIZE, &maxSide);
    cache.prefetchImages(kFacePaths, maxSide);
}

SkyBox::~SkyBox() {
    glDeleteBuffers(1, &VBO);
    glDeleteVertexArrays(1, &VAO);
    glDeleteTextures(1, &cubeMap);
}

// The caller owns the returned texture: the constructor stores it in cubeMap, which is the one the
// destructor deletes.
GLuint SkyBox::loadCubeMap(std::vector<std::string> faces) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
    for (size_t i = 0; i < faces.size(); ++i) {
        const std::string& path = faces[i];
        // The six face targets have consecutive values starting at +X, so index 2 is +Y; a seventh
        // path would name no face.
        if (!loadFace(path, GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(i))) {
            // The game goes on with an incomplete cube map: sky and reflections read black.
            platform::report("ERROR::SKYBOX:: Could not load " + path);
        }
    }
    // Clamping on all three axes keeps filtering at a face's rim from blending in texels of its
    // opposite edge.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    return texture;
}

void SkyBox::draw() {
    // The sky sits exactly on the far plane; LEQUAL lets it pass where nothing was drawn.
    glDepthFunc(GL_LEQUAL);
    glUseProgram(shader->program);
    glUniformMatrix4fv(shader->uniform("model"), 1, GL_FALSE, glm::value_ptr(modelMatrix));
    glBindVertexArray(VAO);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(shader->uniform("skybox"), 0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cubeMap);
    glDrawArrays(GL_TRIANGLES, 0, kCubeVertices);
    glBindVertexArray(0);
    // Set outright, not put back from a saved value: a caller that works with another depth
    // function has to set it again.
    glDepthFunc(GL_LESS);
}

void SkyBox::buildCube() {
    glGenVertexArrays(1, &VAO);
    glGenBuffers(1, &VBO);
    glBindVertexArray(VAO);
    glBindBuffer(GL_ARRAY_BUFFER, VBO);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCube), kCube, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(GLfloat), nullptr);
    // The vertex array recorded the buffer when the attribute pointer was set, so unbinding the
    // buffer afterwards does not detach it.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

bool SkyBox::loadFace(const std::string& path, GLenum face) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_CUBE_MAP_TEXTURE_SIZE, &maxSide);
    ImportCache* cache = ImportCache::current();
    // Without a current cache, or when the cache hands over nothing, the file is read here and
    // now, so prefetch is optional.
    FIBITMAP* image = cache != nullptr ? cache->takeImage(path, maxSide) : nullptr;
    if (image == nullptr) {
        // The reason for a failure ends here; loadCubeMap learns only that the face failed and
        // reports its path.
        std::string problem;
        image = loadImage32(path, maxSide, problem);
    }
    if (image == nullptr) {
        return false;
    }
    // FreeImage keeps the bottom row first; cube-map faces start with the top row.
    FreeImage_FlipVertical(image);
    const int width = static_cast<int>(FreeImage_GetWidth(image));
    const int height = static_cast<int>(FreeImage_GetHeight(image));
    // Each face has its levels of its own; a missing face leaves the cube map incomplete.
    MipChain::uploadImage(face, FreeImage_GetBits(image), width, height,
                          static_cast<int>(FreeImage_GetPitch(image)), GL_BGRA);
    // Frees the bitmap whichever way it came, from the cache or from loadImage32.
    FreeImage_Unload(image);
    return true;
}

} // namespace scene
} // namespace orvel
