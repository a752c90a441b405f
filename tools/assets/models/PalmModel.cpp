/*
 * Builds a palm from a bent trunk, a ring of fronds and four coconuts. trunkPoint gives the
 * trunk's centre line, and its end at t = 1 is also where the fronds and coconuts are attached, so
 * a change of height or lean carries the crown along.
 */
#include "PalmModel.h"

#include "BasicTextures.h"
#include "ModelFolder.h"
#include "NatureTextures.h"
#include "Noise.h"
#include "ObjModel.h"
#include "Shapes.h"
#include "SurfaceGrid.h"

#include <glm/gtc/matrix_transform.hpp>

namespace assets {

namespace {

constexpr float kBase = -0.5f; // below the deck, which hides the foot
constexpr float kTrunkHeight = 28.0f;
constexpr float kPalmLean = 2.5f;
constexpr int kFronds = 14;

// Leaning with the square of t keeps the foot upright: halfway up, the trunk is only 0.625 aside,
// at the top the full 2.5.
glm::vec3 trunkPoint(float t) {
    return glm::vec3(kPalmLean * t * t, kBase + (kTrunkHeight - kBase) * t, 0.0f);
}

MeshData trunk() {
    MeshData mesh = Shapes::tube(
        trunkPoint,
        [](float t) {
            // The flare fades out over the lowest eighth: the radius is 0.8 at the foot, 0.525 at
            // t = 1/8 and 0.35 at the top.
            float flare = 0.25f * std::pow(1.0f - std::min(t * 8.0f, 1.0f), 2.0f);
            return 0.55f - 0.2f * t + flare;
        },
        12, 32);
    return mesh.scaleUv({1.0f, 10.0f});
}

// One frond: a leaf blade folded along its midrib, arching out and drooping.
MeshData frond(float angle, float length, float rise, float droop) {
    glm::vec3 crown = trunkPoint(1.0f);
    glm::vec3 out(std::cos(angle), 0.0f, -std::sin(angle));
    glm::vec3 side = glm::cross(out, glm::vec3(0.0f, 1.0f, 0.0f));
    // The arch peaks at s = rise / (2 * droop): with 4.5 and 6 that is 0.84 above the crown at s =
    // 0.375, and the tip ends 1.5 below it.
    auto spine = [=](float s) {
        return crown + out * (length * s) + glm::vec3(0.0f, rise * s - droop * s * s, 0.0f);
    };
    auto blade = [=](float u, float v) {
        // Half the blade's width: it closes at both ends and reaches 2.4 near v = 0.31. The clamp
        // keeps pow from a negative base, which would give NaN.
        float width = 2.4f * std::sin(3.14159265f * std::pow(std::clamp(v, 0.0f, 1.0f), 0.6f));
        float across = (u - 0.5f) * 2.0f;
        glm::vec3 fold(0.0f, -0.45f * std::abs(across) * width, 0.0f);
        return spine(v) + side * (across * width) + fold;
    };
    // Each half of the blade is flat across, so one column of cells per half is exact.
    MeshData top = SurfaceGrid::build(blade, 2, 16);
    // The top side has to face up before it is copied, as the copy is turned over to form the
    // underside; with one side alone, back-face culling would hide the leaf from below.
    if (top.vertices[top.vertices.size() / 2].normal.y < 0.0f) {
        top.flip();
    }
    MeshData under = top;
    top.append(under.flip());
    return top;
}

MeshData crown() {
    MeshData mesh;
    for (int i = 0; i < kFronds; ++i) {
        float jitter = Noise::hash(i, 0, 0, 161) - 0.5f;
        float angle = 6.2831853f * (i + 0.4f * jitter) / kFronds;
        bool upper = i % 3 == 0;
        float length = 9.0f + 2.5f * Noise::hash(i, 1, 0, 161);
        mesh.append(frond(angle, length, upper ? 4.5f : 2.5f, upper ? 6.0f : 8.0f));
    }
    return mesh;
}

} // namespace

void PalmModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/environment/palm");
    folder.saveImage("palmBark.png", NatureTextures::palmBark());
    folder.saveImage("palmLeaf.png", NatureTextures::palmLeaf(), true);
    folder.saveImage("coconut.png", BasicTextures::solid({0.35f, 0.24f, 0.12f}, 0.1f, 64, 162));
    folder.saveImage("palmSpecular.png", BasicTextures::level(0.1f));
    folder.saveImage("leafSpecular.png", BasicTextures::level(0.3f));

    ObjModel model;
    model.addMaterial({"palmBark", glm::vec3(0.55f, 0.45f, 0.35f), glm::vec3(0.1f), 8.0f,
                       "palmBark.png", "palmSpecular.png", ""});
    model.addMaterial({"palmLeaf", glm::vec3(0.2f, 0.5f, 0.12f), glm::vec3(0.3f), 20.0f,
                       "palmLeaf.png", "leafSpecular.png", ""});
    model.addMaterial({"coconut", glm::vec3(0.35f, 0.24f, 0.12f), glm::vec3(0.1f), 8.0f,
                       "coconut.png", "palmSpecular.png", ""});
    model.addPart("trunk", "palmBark", trunk());
    model.addPart("fronds", "palmLeaf", crown());
    glm::vec3 top = trunkPoint(1.0f);
    for (int i = 0; i < 4; ++i) {
        // The nuts sit a quarter turn apart, 0.55 from the trunk's end point, with every second
        // one 0.15 lower.
        float a = 1.5707963f * i + 0.4f;
        glm::vec3 place =
            top + glm::vec3(0.55f * std::cos(a), -0.5f - 0.15f * (i % 2), 0.55f * std::sin(a));
        model.addPart(
            "coconuts", "coconut",
            Shapes::ellipsoid(glm::vec3(0.38f, 0.42f, 0.38f), 10, 6).transform(Shapes::at(place)));
    }
    folder.saveModel(model, "palm");
}

} // namespace assets
