#include "render/Model.h"

#include "platform/DataPath.h"
#include "platform/FatalError.h"
#include "platform/ReportOnce.h"
#include "render/ImageFile.h"
#include "render/ImportCache.h"
#include "render/Light.h"
#include "render/ObjectType.h"
#include "render/TextureUnits.h"

#include <FreeImage.h>
#include <GL/glew.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <filesystem>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>

namespace orvel {
namespace scene {

namespace {
// Tangents, shared vertices, triangles, one primitive type per mesh: 0x800B.
const unsigned int kImportFlags = aiProcess_CalcTangentSpace | aiProcess_JoinIdenticalVertices |
                                  aiProcess_Triangulate | aiProcess_SortByPType;
static_assert(kImportFlags == 0x800B, "import flags");

const float kSpinDegreesPerSecond = 45.0f;
const float kAmbientShare = 0.2f;
const float kDiffuseShare = 0.5f;
// Without a lamp a model is lit in blue from a fixed point, which makes a missing light
// easy to see.
const glm::vec3 kFallbackLightPosition(1.0f, 10.0f, 0.0f);
const glm::vec3 kFallbackLightColor(0.0f, 0.0f, 1.0f);
const glm::vec3 kSpecular(1.0f, 1.0f, 1.0f);

// Kinds that spin: mouse, green mouse, heart, clock.
bool spins(int objectType) {
    return objectType == Mouse || objectType == GreenMouse || objectType == Heart ||
           objectType == Clock;
}
} // namespace

Model::Model(const glm::mat4& modelMatrix, int objectType, Shader* shader, const char* path)
    : SceneObject(modelMatrix, objectType), shader(shader), light(nullptr), lightPosition(0.0f),
      lightColor(0.0f), normalMapping(true), data(ModelData::load(shader, path)),
      meshes(data->meshList()), texturesLoaded(data->texturesLoaded), directory(data->directory) {}

Model::~Model() = default;

namespace {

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

namespace {

// A 32-bit copy of the image in `file`, or null when it cannot be read. Sets `owned` when
// the caller must unload it (it is not kept by an import cache).
// Whether any texel of a 32-bit image is below the programs' alpha cut-off (0.1).
bool hasCutOuts(FIBITMAP* bitmap32, GLsizei width, GLsizei height) {
    constexpr BYTE kCutOff = 26;
    for (GLsizei y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(bitmap32, y);
        for (GLsizei x = 0; x < width; ++x) {
            if (row[4 * x + FI_RGBA_ALPHA] < kCutOff) {
                return true;
            }
        }
    }
    return false;
}

FIBITMAP* decodeImage(const std::string& file, bool& owned) {
    ImportCache* cache = ImportCache::current();
    owned = false;
    if (cache != nullptr) {
        if (FIBITMAP* cached = cache->image(file)) {
            return cached;
        }
    }
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    std::string problem;
    FIBITMAP* bitmap32 = loadImage32(file, maxSide, problem);
    if (bitmap32 == nullptr) {
        platform::reportOnce(problem);
        return nullptr;
    }
    if (cache != nullptr) {
        bitmap32 = cache->keepImage(file, bitmap32);
    } else {
        owned = true;
    }
    return bitmap32;
}
} // namespace

void Model::sendLight() {
    const GLint positionLocation = shader->uniform("light.position");
    const GLint ambientLocation = shader->uniform("light.ambient");
    const GLint diffuseLocation = shader->uniform("light.diffuse");
    const GLint specularLocation = shader->uniform("light.specular");
    if (light != nullptr) {
        lightPosition = light->position();
        lightColor = light->lightColor;
    } else {
        lightPosition = kFallbackLightPosition;
        lightColor = kFallbackLightColor;
    }
    glUniform3fv(ambientLocation, 1, glm::value_ptr(lightColor * kAmbientShare));
    glUniform3fv(diffuseLocation, 1, glm::value_ptr(lightColor * kDiffuseShare));
    glUniform3fv(specularLocation, 1, glm::value_ptr(kSpecular));
    glUniform3fv(positionLocation, 1, glm::value_ptr(lightPosition));
}

void Model::draw() {
    glUseProgram(shader->program);
    glUniformMatrix4fv(shader->uniform("model"), 1, GL_FALSE, glm::value_ptr(modelMatrix));
    const glm::mat4 normalMatrix = glm::transpose(glm::inverse(modelMatrix));
    glUniformMatrix4fv(shader->uniform("t_i_model"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform1i(shader->uniform("normalMapping"), normalMapping ? 1 : 0);
    sendLight();
    glUniform1i(shader->uniform("skybox"), unit::kSky);
    glUniform1i(shader->uniform("skyFill"), unit::kSkyFill);
    for (mesh::Mesh* mesh : meshes) {
        mesh->draw(shader);
    }
}

void Model::drawWithShader(Shader* substitute) {
    Shader* own = shader;
    shader = substitute;
    draw();
    shader = own;
}

void Model::update(float deltaTime) {
    if (spins(objectType)) {
        rotate(0, deltaTime * kSpinDegreesPerSecond);
    }
}

void Model::setTextureFilter(GLint minFilter, GLint magFilter) {
    for (const mesh::Texture& texture : texturesLoaded) {
        glBindTexture(GL_TEXTURE_2D, texture.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    }
}

bool Model::hasCutOuts() const {
    for (const mesh::Mesh* mesh : meshes) {
        for (const mesh::Texture& texture : mesh->textures) {
            if (texture.cutOut && texture.type == "texture_diffuse") {
                return true;
            }
        }
    }
    return false;
}

void Model::toggleNormalMapping() {
    normalMapping = !normalMapping;
}

GLuint textureFromFile(const char* path, const std::string& directory, bool* cutOut) {
    const std::string file = platform::nativePath(directory + "/" + path);
    bool owned = false;
    FIBITMAP* bitmap32 = decodeImage(file, owned);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A missing or unreadable image leaves the texture without levels: it samples as GL's
    // incomplete texture and the model draws without that image.
    if (bitmap32 != nullptr) {
        const GLsizei width = static_cast<GLsizei>(FreeImage_GetWidth(bitmap32));
        const GLsizei height = static_cast<GLsizei>(FreeImage_GetHeight(bitmap32));
        // FreeImage keeps 32-bit pixels as blue, green, red, alpha in memory.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     FreeImage_GetBits(bitmap32));
        glGenerateMipmap(GL_TEXTURE_2D);
        if (cutOut != nullptr) {
            *cutOut = hasCutOuts(bitmap32, width, height);
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (owned) {
        FreeImage_Unload(bitmap32);
    }
    return texture;
}

} // namespace scene
} // namespace orvel
