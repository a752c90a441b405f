#pragma once

#include "TempDir.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>

class Shader;

// Small real files for the scene tests: GLSL programs, OBJ models and images.
namespace fixture {

// How far apart two world positions may be and still count as the same place.
constexpr float kTolerance = 1e-4f;

// Expects each component of `actual` within kTolerance of `expected`; `what` names the
// object in the failure message.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what);

// A program declaring "position", "normal", "texCoords" and "tangent" at locations 0..3 and
// using every uniform a model draw sends, so the linker keeps all of them.
extern const char* const kModelVertex;
extern const char* const kModelFragment;

// One textured triangle with normals, using material `material` of "fixture.mtl".
std::string triangleObj(const std::string& material = "m");

// Writes "<name>.vert" and "<name>.frag" into `folder` and builds the program from them.
// Its GL objects end with the context.
std::unique_ptr<Shader> buildProgram(const TempDir& folder, const std::string& name,
                                     const char* vertex, const char* fragment);

// Writes a PNG, bottom row first, pixels given as 0xRRGGBBAA.
void writePng(const std::filesystem::path& file, int width, int height, const unsigned int* pixels);

// Writes the sixteen programs of the registry into `folder`/Shader, all built from the
// model program above.
void writePrograms(const TempDir& folder);

// Writes a one-triangle model (no textures) at every model path the scene loads.
void writeSceneModels(const TempDir& folder);

// Links the generated models of the data folder as `folder`/Models; false when the data
// folder has none yet.
bool linkGeneratedModels(const TempDir& folder);

// Makes `folder` the working directory for the life of the object.
class WorkingDirectory {
  public:
    explicit WorkingDirectory(const std::filesystem::path& folder);
    ~WorkingDirectory();

    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  private:
    std::filesystem::path previous;
};

} // namespace fixture
