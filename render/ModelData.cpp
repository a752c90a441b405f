#include "render/ModelData.h"

#include "platform/GlHeaders.h"
#include "platform/Report.h"
#include "render/ImportCache.h"
#include "render/ModelFile.h"
#include "render/TextureFile.h"
#include "render/TextureUnits.h"

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

namespace orvel {
namespace scene {

namespace {
const std::string kImportError = "Error AASIMP";
// Tangent given to vertices without texture coordinates.
const glm::vec3 kNoTangent(1.0f, 1.0f, 1.0f);

// The material's textures of one kind, created once per path for the model `data`.
std::vector<mesh::Texture> loadMaterialTextures(ModelData& data, aiMaterial* material,
                                                aiTextureType type, const std::string& typeName) {
    std::vector<mesh::Texture> result;
    for (unsigned int i = 0; i < aiGetMaterialTextureCount(material, type); ++i) {
        aiString path;
        aiGetMaterialTexture(material, type, i, &path, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr);
        bool cached = false;
        for (const mesh::Texture& loaded : data.texturesLoaded) {
            if (loaded.path == path.C_Str()) {
                result.push_back(loaded);
                cached = true;
                break;
            }
        }
        if (cached) {
            continue;
        }
        mesh::Texture texture;
        texture.id = textureFromFile(path.C_Str(), data.directory, &texture);
        texture.type = typeName;
        texture.path = path.C_Str();
        result.push_back(texture);
        data.texturesLoaded.push_back(texture);
    }
    return result;
}

// The diffuse map `diffuse` with the specular map `specular`'s red channel in its alpha,
// made once per pair for the model `data`; `diffuse` itself when that cannot be made (an
// image that cannot be read, or a diffuse map with transparent texels).
mesh::Texture maskedBySpecular(ModelData& data, const mesh::Texture& diffuse,
                               const mesh::Texture& specular) {
    const std::string path = diffuse.path + "+" + specular.path;
    for (const mesh::Texture& loaded : data.texturesLoaded) {
        if (loaded.path == path) {
            return loaded;
        }
    }
    const GLuint id =
        maskedTextureFromFiles(diffuse.path.c_str(), specular.path.c_str(), data.directory);
    if (id == 0) {
        return diffuse;
    }
    mesh::Texture texture = diffuse;
    texture.id = id;
    texture.path = path;
    texture.specularInAlpha = true;
    data.texturesLoaded.push_back(texture);
    return texture;
}
} // namespace

ModelData::ModelData(Shader* shader, const std::string& path) {
    loadModel(shader, path);
}

ModelData::~ModelData() {
    meshes.clear(); // the meshes go before the textures they sample
    for (const mesh::Texture& texture : texturesLoaded) {
        glDeleteTextures(1, &texture.id);
    }
}

std::vector<mesh::Mesh*> ModelData::meshList() const {
    std::vector<mesh::Mesh*> list;
    list.reserve(meshes.size());
    for (const std::unique_ptr<mesh::Mesh>& mesh : meshes) {
        list.push_back(mesh.get());
    }
    return list;
}

std::shared_ptr<ModelData> ModelData::load(Shader* shader, const std::string& path) {
    ImportCache* cache = ImportCache::current();
    if (cache != nullptr) {
        if (std::shared_ptr<ModelData> shared = cache->model(path)) {
            // The meshes exist already; the new instance's program is checked as building
            // them would have.
            if (!shared->meshes.empty()) {
                mesh::Mesh::checkProgram(shader);
            }
            return shared;
        }
    }
    std::shared_ptr<ModelData> data = std::make_shared<ModelData>(shader, path);
    if (cache != nullptr) {
        cache->keepModel(path, data);
    }
    return data;
}

void ModelData::loadModel(Shader* shader, const std::string& path) {
    Assimp::Importer importer;
    ImportCache* cache = ImportCache::current();
    const aiScene* scene = cache != nullptr ? cache->scene(path) : nullptr;
    if (scene == nullptr) {
        std::string problem;
        scene = importModelScene(importer, path, problem);
        if (scene == nullptr) {
            platform::fatalError(kImportError + problem);
        }
        if (cache != nullptr) {
            cache->keepScene(path, importer.GetOrphanedScene());
        }
    }
    file = path;
    const std::string::size_type slash = path.find_last_of('/');
    directory = slash == std::string::npos ? path : path.substr(0, slash);
    processNode(shader, scene->mRootNode, scene);
}

void ModelData::processNode(Shader* shader, aiNode* node, const aiScene* scene) {
    for (unsigned int i = 0; i < node->mNumMeshes; ++i) {
        meshes.push_back(processMesh(shader, scene->mMeshes[node->mMeshes[i]], scene));
    }
    for (unsigned int i = 0; i < node->mNumChildren; ++i) {
        processNode(shader, node->mChildren[i], scene);
    }
}

std::unique_ptr<mesh::Mesh> ModelData::processMesh(Shader* shader, aiMesh* source,
                                                   const aiScene* scene) {
    std::vector<mesh::Vertex> vertices;
    vertices.reserve(source->mNumVertices);
    const bool textured = source->mTextureCoords[0] != nullptr;
    for (unsigned int i = 0; i < source->mNumVertices; ++i) {
        mesh::Vertex vertex;
        const aiVector3D& position = source->mVertices[i];
        const aiVector3D& normal = source->mNormals[i];
        vertex.position = glm::vec3(position.x, position.y, position.z);
        vertex.normal = glm::vec3(normal.x, normal.y, normal.z);
        vertex.texCoords = glm::vec2(0.0f, 0.0f);
        vertex.tangent = kNoTangent;
        if (textured) {
            const aiVector3D& uv = source->mTextureCoords[0][i];
            vertex.texCoords = glm::vec2(uv.x, uv.y);
            // NOTE: the tangent step skips meshes it cannot handle (no triangles), so the
            // tangents may be missing even with texture coordinates.
            if (source->mTangents != nullptr) {
                const aiVector3D& tangent = source->mTangents[i];
                vertex.tangent = glm::vec3(tangent.x, tangent.y, tangent.z);
            }
        }
        vertices.push_back(vertex);
    }

    std::vector<GLuint> indices;
    for (unsigned int f = 0; f < source->mNumFaces; ++f) {
        const aiFace& face = source->mFaces[f];
        indices.insert(indices.end(), face.mIndices, face.mIndices + face.mNumIndices);
    }

    aiMaterial* material = scene->mMaterials[source->mMaterialIndex];
    std::vector<mesh::Texture> textures =
        loadMaterialTextures(*this, material, aiTextureType_DIFFUSE, "texture_diffuse");
    std::vector<mesh::Texture> specular =
        loadMaterialTextures(*this, material, aiTextureType_SPECULAR, "texture_specular");
    std::vector<mesh::Texture> normal =
        loadMaterialTextures(*this, material, aiTextureType_HEIGHT, "texture_normal");
    // Formats with a slot of their own for normal maps (an MTL's "norm") fill NORMALS.
    std::vector<mesh::Texture> normalSlot =
        loadMaterialTextures(*this, material, aiTextureType_NORMALS, "texture_normal");
    // A program that reads the specular mask from the diffuse map's alpha (it declares
    // "material.specularInAlpha") saves a lookup a fragment: the mask goes into the alpha of
    // an opaque surface's diffuse map. A mask of one colour needs no map at all (Mesh::draw
    // sends it as a uniform).
    if (!textures.empty() && !specular.empty() && !specular.front().oneColour &&
        glGetUniformLocation(shader->program, "material.specularInAlpha") != -1) {
        textures.front() = maskedBySpecular(*this, textures.front(), specular.front());
    }
    textures.insert(textures.end(), specular.begin(), specular.end());
    textures.insert(textures.end(), normal.begin(), normal.end());
    textures.insert(textures.end(), normalSlot.begin(), normalSlot.end());
    // The units past a mesh's maps belong to the shadow map and the sky: a further map
    // would take the shadow map's unit, so the mesh keeps its first maps and says so.
    const size_t maxMaps = static_cast<size_t>(unit::kMeshMaps);
    if (textures.size() > maxMaps) {
        const std::string name = source->mName.length > 0 ? source->mName.C_Str() : "(unnamed)";
        platform::reportOnce("Model " + file + ", mesh " + name + ": " +
                             std::to_string(textures.size()) + " texture maps, only the first " +
                             std::to_string(maxMaps) + " are used");
        textures.resize(maxMaps);
    }
    return std::make_unique<mesh::Mesh>(shader, vertices, indices, textures);
}

} // namespace scene
} // namespace orvel
