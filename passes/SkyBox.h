#pragma once

#include "render/GlTypes.h"
#include "render/Shader.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace orvel {
namespace scene {

class ImportCache;

// The cloudy sky around the scene: a cube map on a unit cube drawn at the far plane. The same
// cube map is the objects' environment map (bound on unit 15 by the frame).
class SkyBox {
  public:
    // Face images in the order of the cube-map faces +X, -X, +Y, -Y, +Z, -Z.
    static const std::vector<std::string> kFacePaths;

    // Builds the cube and loads the six cloud images.
    explicit SkyBox(Shader* shader);

    // Starts decoding the six faces on `cache`'s workers; the sky box built while the cache
    // lives takes them from it (needs the GL context current, for the driver's size limit).
    static void prefetch(ImportCache& cache);

    virtual ~SkyBox();

    SkyBox(const SkyBox&) = delete;
    SkyBox& operator=(const SkyBox&) = delete;

    // Builds a mip-mapped cube map whose i-th face (+X, -X, +Y, -Y, +Z, -Z) comes from the
    // i-th path. A face that cannot be read is reported and left empty.
    GLuint loadCubeMap(std::vector<std::string> faces);
    // Draws the sky with the depth test at GL_LEQUAL; leaves GL_LESS, unit 0 active and the
    // cube map bound on it.
    void draw();

    Shader* shader; // not owned
    glm::mat4 modelMatrix;
    GLuint VAO = 0;
    GLuint VBO = 0;
    GLuint cubeMap = 0;

  private:
    // Uploads the 36 corners of the cube, wound to be seen from inside.
    void buildCube();
    // Loads one image file into the given cube-map face; false if it cannot be read.
    static bool loadFace(const std::string& path, GLenum face);
};

} // namespace scene
} // namespace orvel
