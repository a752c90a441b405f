#include "HeartModel.h"

#include "BasicTextures.h"
#include "ModelFolder.h"
#include "ObjModel.h"
#include "PaintMath.h"
#include "SurfaceGrid.h"

namespace assets {

namespace {

constexpr float kHalfHeight = 1.0f / 3.0f;
// Half the heart's thickness, as a share of its height.
constexpr float kThickness = 0.2f;

// The classic heart curve, t in [0, 1), scaled so its height runs from -1 to about 0.7.
glm::vec2 outline(float t) {
    float a = paint::kTwoPi * t;
    float s = std::sin(a);
    return glm::vec2(16.0f * s * s * s, 13.0f * std::cos(a) - 5.0f * std::cos(2 * a) -
                                            2.0f * std::cos(3 * a) - std::cos(4 * a)) /
           17.0f;
}

// Puffs the outline into a cushion: v runs from the back (0) over the rim to the front (1).
glm::vec3 cushion(float u, float v) {
    const glm::vec2 centre(0.0f, -0.1f);
    float phi = paint::kPi * (v - 0.5f);
    glm::vec2 rim = outline(u);
    glm::vec2 p = centre + (rim - centre) * std::pow(std::max(std::cos(phi), 0.0f), 0.8f);
    float bulge = 0.55f + 0.45f * glm::length(rim - centre);
    return glm::vec3(p, kThickness * 2.0f * bulge * std::sin(phi));
}

} // namespace

void HeartModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/bonus/heart");
    folder.saveImage("heart.png", BasicTextures::solid({0.88f, 0.06f, 0.14f}, 0.05f, 64, 131));
    folder.saveImage("heartSpecular.png", BasicTextures::level(0.9f));
    // The outline runs clockwise seen from the front, so the grid's normals point inwards.
    MeshData mesh = SurfaceGrid::build(cushion, 96, 48);
    mesh.flip();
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
