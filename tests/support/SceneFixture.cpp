/*
 * Writes the small shaders, models and images that scene tests load, into a folder the test
 * supplies, usually a TempDir. The model files go to relative paths such as Models/cat/body.obj,
 * so code that loads them by those paths needs the folder as its working directory, which
 * WorkingDirectory arranges and later undoes. One vertex and fragment pair serves every registered
 * program name. The models come either from writeSceneModels or from linkGeneratedModels, not both
 * in one folder, since each makes its own Models entry.
 */
#include "SceneFixture.h"

#include "Near.h"

#include "render/Shader.h"
#include "render/ShaderManager.h"

#include <FreeImage.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace fixture {

// "weight" is 0 unless a test sets it; it keeps every attribute alive without moving
// anything.
const char* const kModelVertex = "#version 330 core\n"
                                 "layout(location = 0) in vec3 position;\n"
                                 "layout(location = 1) in vec3 normal;\n"
                                 "layout(location = 2) in vec2 texCoords;\n"
                                 "layout(location = 3) in vec3 tangent;\n"
                                 "uniform mat4 model;\n"
                                 "uniform mat4 t_i_model;\n"
                                 "uniform float weight;\n"
                                 "out vec2 uv;\n"
                                 "out vec3 worldNormal;\n"
                                 "void main() {\n"
                                 "    vec3 unused = normal + tangent + vec3(texCoords, 0.0);\n"
                                 "    uv = texCoords;\n"
                                 "    worldNormal = mat3(t_i_model) * normal;\n"
                                 "    gl_Position = model * vec4(position + weight * unused, "
                                 "1.0);\n"
                                 "}\n";

// Each uniform feeds the colour, so the linker cannot drop it. The light's position is scaled down
// to barely tint the result, and normalMapping + 1 keeps a value of 0 from turning everything
// black. skybox is a cube sampler beside 2D ones, so a draw needs it on a texture unit of its own.
const char* const kModelFragment =
    "#version 330 core\n"
    "struct Light { vec3 position; vec3 ambient; vec3 diffuse; vec3 specular; };\n"
    "struct Material {\n"
    "    sampler2D texture_diffuse1;\n"
    "    sampler2D texture_diffuse2;\n"
    "    sampler2D texture_specular1;\n"
    "    sampler2D texture_normal1;\n"
    "    float shininess;\n"
    "};\n"
    "uniform Light light;\n"
    "uniform Material material;\n"
    "uniform int normalMapping;\n"
    "uniform samplerCube skybox;\n"
    "in vec2 uv;\n"
    "in vec3 worldNormal;\n"
    "out vec4 color;\n"
    "void main() {\n"
    "    vec3 lit = light.ambient + light.diffuse + light.specular * 0.0001 * light.position;\n"
    "    vec3 tex = texture(material.texture_diffuse1, uv).rgb\n"
    "             + texture(material.texture_diffuse2, uv).rgb\n"
    "             + texture(material.texture_specular1, uv).rgb\n"
    "             + texture(material.texture_normal1, uv).rgb\n"
    "             + texture(skybox, worldNormal).rgb;\n"
    "    color = vec4(lit * tex * material.shininess * float(normalMapping + 1), 1.0);\n"
    "}\n";

// With an identity model matrix the triangle covers the whole clip square, and its texture
// coordinates run from 0 to 1 across the visible part: at x = 1, halfway from -1 to 3, u is half
// of 2.
std::string triangleObj(const std::string& material) {
    return "mtllib fixture.mtl\n"
           "v -1 -1 0\nv 3 -1 0\nv -1 3 0\n"
           "vt 0 0\nvt 2 0\nvt 0 2\n"
           "vn 0 0 1\n"
           "usemtl " +
           material +
           "\n"
           "f 1/1/1 2/2/1 3/3/1\n";
}

std::unique_ptr<Shader> buildProgram(const TempDir& folder, const std::string& name,
                                     const char* vertex, const char* fragment) {
    // Shader takes file paths, so the sources go to disk first; using a name again in the same
    // folder overwrites the earlier pair.
    folder.write(name + ".vert", vertex);
    folder.write(name + ".frag", fragment);
    return std::make_unique<Shader>((folder.path / (name + ".vert")).string(),
                                    (folder.path / (name + ".frag")).string());
}

void writePng(const std::filesystem::path& file, int width, int height,
              const unsigned int* pixels) {
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows follow one another without padding. 0xFF800040 splits into red 255, green 128,
            // blue 0 and alpha 64, as each cast keeps the low eight bits; rgbReserved carries the
            // alpha in a 32-bit bitmap.
            const unsigned int pixel = pixels[y * width + x];
            RGBQUAD quad;
            quad.rgbRed = static_cast<BYTE>(pixel >> 24);
            quad.rgbGreen = static_cast<BYTE>(pixel >> 16);
            quad.rgbBlue = static_cast<BYTE>(pixel >> 8);
            quad.rgbReserved = static_cast<BYTE>(pixel);
            FreeImage_SetPixelColor(bitmap, x, y, &quad);
        }
    }
    std::filesystem::create_directories(file.parent_path());
    // The result is kept until the bitmap is unloaded, so that the throw below does not leak it.
    const bool saved = FreeImage_Save(FIF_PNG, bitmap, file.string().c_str(), 0);
    FreeImage_Unload(bitmap);
    if (!saved) {
        throw std::runtime_error("could not write " + file.string());
    }
}

void writePrograms(const TempDir& folder) {
    // Looping over the registry's own list gives a newly added program its files without a change
    // here.
    for (const char* name : ShaderManager::kShaderNames) {
        folder.write(std::string("Shader/") + name + ".vert", kModelVertex);
        folder.write(std::string("Shader/") + name + ".frag", kModelFragment);
    }
}

void writeSceneModels(const TempDir& folder) {
    const char* const files[] = {
        "Models/environment/pool/pool.obj",
        "Models/environment/pool/environment.obj",
        "Models/environment/palm/palm.obj",
        "Models/environment/water/water.obj",
        "Models/cat/body.obj",
        "Models/cat/tail.obj",
        "Models/path/ball/rainbowBall.obj",
        "Models/path/ball/polkaDotBall.obj",
        "Models/path/lifePreserver/lifePreserver.obj",
        "Models/path/duck/duckBody.obj",
        "Models/path/duck/duckHead.obj",
        "Models/environment/deckchair/deckchair.obj",
        "Models/environment/table/table.obj",
        "Models/environment/table/umbrella.obj",
        "Models/mouse/mouse.obj",
        "Models/bonus/heart/heart.obj",
        "Models/bonus/clock/clock.obj",
    };
    for (const char* file : files) {
        // The form 1//1 is position and normal with the texture index left out, so the file needs
        // no vt lines.
        folder.write(file, "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\n");
    }
}

bool linkGeneratedModels(const TempDir& folder) {
    const std::filesystem::path models = std::filesystem::path(LIDORRA_DATA_DIR) / "Models";
    // The cat's body stands for the whole set: if it is there, the other models are taken to be
    // there too.
    if (!std::filesystem::exists(models / "cat" / "body.obj")) {
        return false;
    }
    // Throws if the folder already has a Models entry. When TempDir removes the folder, remove_all
    // deletes the link and does not follow it, so the generated models survive.
    std::filesystem::create_directory_symlink(models, folder.path / "Models");
    return true;
}

// The old directory is read in the initialiser, before the body changes it. The setting belongs to
// the whole process, so nested objects must end in reverse order, and one used with a TempDir
// should be declared after it to leave the folder before it is removed.
WorkingDirectory::WorkingDirectory(const std::filesystem::path& folder)
    : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

WorkingDirectory::~WorkingDirectory() {
    std::filesystem::current_path(previous);
}

} // namespace fixture

void fixture::expectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    support::expectNear(actual, expected, what, kTolerance);
}
