/*
 * Loads a model through Assimp and answers questions about its shape by walking the raw vertices
 * of its meshes. The importer owns the scene, so the scene pointer is good only while this object
 * lives. The measuring methods read the scene without a null check, so a test must confirm the
 * import first. They apply no node transforms: results are in the meshes' own coordinates.
 */
#include "ImportedModel.h"

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

ImportedModel::ImportedModel(const std::string& relative)
    : importer_(std::make_unique<Assimp::Importer>()) {
    std::string path = std::string(LIDORRA_DATA_DIR) + "/" + relative;
    scene = importer_->ReadFile(path, kGameFlags);
    // A scene without a root node counts as failed too, so a non-null scene has a root.
    if (scene == nullptr || scene->mRootNode == nullptr || scene->mFlags == 1) {
        error = importer_->GetErrorString();
        scene = nullptr;
    }
    directory = path.substr(0, path.find_last_of('/'));
}

// Defined here, where Assimp::Importer is complete: the unique_ptr needs the full type to delete
// it.
ImportedModel::~ImportedModel() = default;

glm::vec3 ImportedModel::boundsMin() const {
    glm::vec3 low(1e30f);
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[m];
        for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
            low = glm::min(
                low, glm::vec3(mesh->mVertices[i].x, mesh->mVertices[i].y, mesh->mVertices[i].z));
        }
    }
    return low;
}

glm::vec3 ImportedModel::boundsMax() const {
    glm::vec3 high(-1e30f);
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[m];
        for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
            high = glm::max(
                high, glm::vec3(mesh->mVertices[i].x, mesh->mVertices[i].y, mesh->mVertices[i].z));
        }
    }
    return high;
}

void ImportedModel::boundsBelow(float y, glm::vec3& low, glm::vec3& high) const {
    low = glm::vec3(1e30f);
    high = glm::vec3(-1e30f);
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[m];
        for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
            glm::vec3 p(mesh->mVertices[i].x, mesh->mVertices[i].y, mesh->mVertices[i].z);
            // A vertex exactly at y is left out. When none is lower, low stays at 1e30 and high at
            // -1e30, an inverted box.
            if (p.y < y) {
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
        }
    }
}

float ImportedModel::surfaceHeight(float x, float z) const {
    float best = -1e30f;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[m];
        auto at = [mesh](unsigned i) {
            return glm::vec3(mesh->mVertices[i].x, mesh->mVertices[i].y, mesh->mVertices[i].z);
        };
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            const aiFace& face = mesh->mFaces[f];
            if (face.mNumIndices != 3) {
                continue;
            }
            glm::vec3 a = at(face.mIndices[0]), b = at(face.mIndices[1]), c = at(face.mIndices[2]);
            // Barycentric coordinates of (x, z) in the triangle's footprint.
            float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            // An upright triangle has no area seen from above, and dividing by d would blow up.
            if (std::abs(d) < 1e-12f) {
                continue;
            }
            // For a = (0, 0, 0), b = (4, 8, 0), c = (0, 4, 4) and the point (1, 1), d is 16, the
            // weights are 0.5, 0.25 and 0.25, and the height is 0 + 2 + 1 = 3.
            float wa = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
            float wb = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
            float wc = 1.0f - wa - wb;
            if (wa >= 0.0f && wb >= 0.0f && wc >= 0.0f) {
                best = std::max(best, wa * a.y + wb * b.y + wc * c.y);
            }
        }
    }
    return best;
}
