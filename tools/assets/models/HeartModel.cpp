#include "HeartModel.h"

#include "BasicTextures.h"
#include "Curve.h"
#include "ModelFolder.h"
#include "ObjModel.h"
#include "Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace assets {

namespace {

constexpr float kHalfHeight = 1.0f / 3.0f;
// Each half of the heart is a teardrop leaning out from the shared tip by this angle.
constexpr float kLean = 22.0f;
// Depth of the heart as a share of its width.
constexpr float kFlatten = 0.6f;
// Segments around each lobe and along its profile.
constexpr int kLobeSegments = 24;
constexpr int kLobeRings = 20;

// One half: a plump teardrop standing on its point at the origin.
MeshData lobe(float side) {
    Curve profile({{0.0f, 0.0f, 0},
                   {0.4f, 0.5f, 0},
                   {0.78f, 1.2f, 0},
                   {0.86f, 1.7f, 0},
                   {0.66f, 2.15f, 0},
                   {0.32f, 2.4f, 0},
                   {0.0f, 2.45f, 0}});
    MeshData mesh = Shapes::lathe(
        [&profile](float t) {
            glm::vec3 p = profile.point(t);
            return glm::vec2(std::max(p.x, 0.0f), p.y);
        },
        kLobeSegments, kLobeRings);
    glm::mat4 m = glm::rotate(glm::mat4(1.0f), glm::radians(side * kLean), glm::vec3(0, 0, 1));
    return mesh.transform(glm::scale(m, glm::vec3(1.0f, 1.0f, kFlatten)));
}

} // namespace

void HeartModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/bonus/heart");
    folder.saveImage("heart.png", BasicTextures::solid({0.88f, 0.06f, 0.14f}, 0.05f, 64, 131));
    folder.saveImage("heartSpecular.png", BasicTextures::level(0.9f));
    MeshData mesh = lobe(1.0f);
    mesh.append(lobe(-1.0f));
    // Fit the heart between -1/3 and 1/3 in height.
    Bounds b = mesh.bounds();
    float scale = 2.0f * kHalfHeight / (b.max.y - b.min.y);
    for (MeshVertex& v : mesh.vertices) {
        v.position = (v.position - glm::vec3(0.0f, b.min.y, 0.0f)) * scale -
                     glm::vec3(0.0f, kHalfHeight, 0.0f);
    }
    ObjModel model;
    model.addMaterial({"heartLacquer", glm::vec3(0.88f, 0.06f, 0.14f), glm::vec3(0.9f), 90.0f,
                       "heart.png", "heartSpecular.png", ""});
    model.addPart("heart", "heartLacquer", mesh);
    folder.saveModel(model, "heart");
}

} // namespace assets
