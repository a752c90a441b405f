/*
 * Loads a model file through Assimp and puts it on the graphics card for drawing. The constructor
 * turns each mesh into a part with its own vertex array, two buffers and up to two textures, and
 * widens the model's bounds as it goes. texture() loads an image the first time it is asked for
 * and then returns the same id. The destructor releases all of these, so a current OpenGL context
 * is needed at both ends of the object's life.
 */
#include "PreviewModel.h"

#include <FreeImage.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <stdexcept>

namespace {

// The game's import flags: tangents, joined vertices, triangles, sorted by primitive.
constexpr unsigned kGameFlags = 0x800B;

// One vertex as the buffer stores it: 11 floats, 44 bytes. The attribute offsets in the
// constructor are written out as numbers, so changing or reordering a field means changing them
// too.
struct PreviewVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec3 tangent;
};

// Returns the first texture of the given type, or an empty string if the material has none, which
// the constructor turns into texture id 0.
std::string textureName(const aiMaterial* material, aiTextureType type) {
    if (material->GetTextureCount(type) == 0) {
        return "";
    }
    aiString name;
    material->GetTexture(type, 0, &name);
    return name.C_Str();
}

} // namespace

PreviewModel::PreviewModel(const std::string& path) {
    // The importer owns the scene and frees it when the constructor ends, so whatever is needed
    // later has to be copied out before then.
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(path, kGameFlags);
    if (scene == nullptr || scene->mRootNode == nullptr) {
        throw std::runtime_error("cannot import " + path + ": " + importer.GetErrorString());
    }
    // Texture names are taken relative to the model's folder, so `path` needs a forward slash
    // before the file name.
    std::string folder = path.substr(0, path.find_last_of('/'));
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[m];
        std::vector<PreviewVertex> vertices(mesh->mNumVertices);
        for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
            PreviewVertex& v = vertices[i];
            v.position = {mesh->mVertices[i].x, mesh->mVertices[i].y, mesh->mVertices[i].z};
            // The import flags do not ask Assimp to generate normals, so the model has to bring
            // its own.
            v.normal = {mesh->mNormals[i].x, mesh->mNormals[i].y, mesh->mNormals[i].z};
            // Assimp computes tangents from texture coordinates, so a mesh without the first set
            // has no tangents to read either.
            if (mesh->HasTextureCoords(0)) {
                v.uv = {mesh->mTextureCoords[0][i].x, mesh->mTextureCoords[0][i].y};
                v.tangent = {mesh->mTangents[i].x, mesh->mTangents[i].y, mesh->mTangents[i].z};
            }
            // The bounds cover all meshes together. Positions are used as the meshes store them,
            // with no node transforms applied.
            boundsMin = glm::min(boundsMin, v.position);
            boundsMax = glm::max(boundsMax, v.position);
        }
        std::vector<GLuint> indices;
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            for (unsigned k = 0; k < mesh->mFaces[f].mNumIndices; ++k) {
                // Indices count from the mesh's own first vertex and need no offset, because each
                // part has its own vertex buffer.
                indices.push_back(mesh->mFaces[f].mIndices[k]);
            }
        }
        Part part;
        glGenVertexArrays(1, &part.vao);
        glGenBuffers(2, part.buffers);
        glBindVertexArray(part.vao);
        glBindBuffer(GL_ARRAY_BUFFER, part.buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(PreviewVertex), vertices.data(),
                     GL_STATIC_DRAW);
        // The vertex array records this binding, so it must be made while part.vao is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, part.buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(),
                     GL_STATIC_DRAW);
        const GLsizei stride = sizeof(PreviewVertex);
        const GLint sizes[4] = {3, 3, 2, 3};
        // Byte offsets: 3 floats of position end at 12, 3 of normal at 24 and 2 of uv at 32, where
        // the tangent starts.
        const size_t offsets[4] = {0, 12, 24, 32};
        for (GLuint a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsets[a]));
        }
        glBindVertexArray(0);
        part.indexCount = static_cast<GLsizei>(indices.size());
        const aiMaterial* material = scene->mMaterials[mesh->mMaterialIndex];
        std::string diffuse = textureName(material, aiTextureType_DIFFUSE);
        // The normal map is looked up under HEIGHT, which is where Assimp's OBJ importer puts bump
        // maps.
        std::string normal = textureName(material, aiTextureType_HEIGHT);
        part.diffuse = diffuse.empty() ? 0 : texture(folder + "/" + diffuse);
        part.normal = normal.empty() ? 0 : texture(folder + "/" + normal);
        parts.push_back(part);
    }
}

PreviewModel::~PreviewModel() {
    for (Part& part : parts) {
        glDeleteVertexArrays(1, &part.vao);
        glDeleteBuffers(2, part.buffers);
    }
    // Textures are deleted through the cache and not through the parts, since several parts can
    // hold the same id.
    for (auto& entry : textures_) {
        glDeleteTextures(1, &entry.second);
    }
}

GLuint PreviewModel::texture(const std::string& file) {
    // The cache compares the path as text, so two spellings of the same file would be loaded
    // twice.
    for (auto& entry : textures_) {
        if (entry.first == file) {
            return entry.second;
        }
    }
    FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(file.c_str(), 0), file.c_str(), 0);
    if (loaded == nullptr) {
        throw std::runtime_error("cannot load texture " + file);
    }
    // Four bytes per pixel match the GL_BGRA upload and leave no padding at the end of a row. The
    // conversion makes a new bitmap, so the loaded one can go at once.
    FIBITMAP* bits = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // True colours: FreeImage keeps blue first in memory.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, FreeImage_GetWidth(bits), FreeImage_GetHeight(bits), 0,
                 GL_BGRA, GL_UNSIGNED_BYTE, FreeImage_GetBits(bits));
    // The mipmaps are made from the level just uploaded, and the minifying filter set next depends
    // on them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // OpenGL has taken its own copy of the pixels by now, so the bitmap can be released.
    FreeImage_Unload(bits);
    textures_.push_back({file, id});
    return id;
}
