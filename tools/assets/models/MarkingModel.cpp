#include "MarkingModel.h"

#include "BasicTextures.h"
#include "ModelFolder.h"
#include "NormalMap.h"
#include "ObjModel.h"
#include "Shapes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace assets {

namespace {

// The mouse's measures (MouseModel): the body's axis height, flattened to this share.
constexpr float kMarkingBodyY = -0.4f + 0.04f + 0.33f * 0.82f;
constexpr float kMarkingFlatten = 0.82f;
// The cross: arms longer than the mouse is wide and a third as broad, so that it shows as far
// as the mouse does, lying a little over the highest point of the back.
constexpr float kArmLength = 1.3f;
constexpr float kArmWidth = 0.34f;
constexpr float kArmThickness = 0.08f;
constexpr float kBackTop = kMarkingBodyY + 0.33f * kMarkingFlatten + 0.06f;
constexpr float kCrossZ = -0.15f;
// The collar round the neck, and its spikes.
constexpr float kNeckZ = 0.42f;
constexpr float kCollarRadius = 0.24f;
constexpr float kCollarThickness = 0.05f;
constexpr int kSpikes = 8;
constexpr float kSpikeLength = 0.3f;
constexpr float kSpikeRadius = 0.07f;

MeshData crossArm(float degrees) {
    MeshData arm = Shapes::box(glm::vec3(-kArmWidth / 2, 0.0f, -kArmLength / 2),
                               glm::vec3(kArmWidth / 2, kArmThickness, kArmLength / 2), 1.0f);
    glm::mat4 m = Shapes::at(glm::vec3(0.0f, kBackTop, kCrossZ));
    m = glm::rotate(m, glm::radians(degrees), glm::vec3(0, 1, 0));
    return arm.transform(m);
}

MeshData collar() {
    MeshData ring = Shapes::torus(kCollarRadius, kCollarThickness, 24, 8);
    glm::mat4 m = Shapes::at(glm::vec3(0.0f, kMarkingBodyY, kNeckZ));
    m = glm::scale(m, glm::vec3(1.0f, kMarkingFlatten, 1.0f));
    return ring.transform(glm::rotate(m, glm::radians(90.0f), glm::vec3(1, 0, 0)));
}

// Spikes pointing out from the collar all round, in the plane across the neck.
MeshData spikes() {
    MeshData all;
    for (int i = 0; i < kSpikes; ++i) {
        const float angle = glm::radians(360.0f * static_cast<float>(i) / kSpikes);
        const glm::vec3 out(std::cos(angle), std::sin(angle) * kMarkingFlatten, 0.0f);
        const glm::vec3 root = glm::vec3(0.0f, kMarkingBodyY, kNeckZ) + kCollarRadius * out;
        const glm::vec3 tip = root + kSpikeLength * glm::normalize(out);
        all.append(Shapes::tube([=](float t) { return glm::mix(root, tip, t); },
                                [](float t) { return kSpikeRadius * (1.0f - t); }, 8, 2));
    }
    return all;
}

} // namespace

void MarkingModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/mouse");
    folder.saveImage("markingWhite.png", BasicTextures::solid(glm::vec3(0.95f), 0.0f, 4));
    folder.saveImage("markingBlack.png", BasicTextures::solid(glm::vec3(0.03f), 0.0f, 4));
    folder.saveImage("markingSpecular.png", BasicTextures::level(0.3f));
    folder.saveImage("markingNormal.png", NormalMap::flat());

    ObjModel model;
    model.addMaterial({"markingWhite", glm::vec3(0.95f), glm::vec3(0.3f), 20.0f, "markingWhite.png",
                       "markingSpecular.png", "markingNormal.png"});
    model.addMaterial({"markingBlack", glm::vec3(0.03f), glm::vec3(0.3f), 20.0f, "markingBlack.png",
                       "markingSpecular.png", "markingNormal.png"});
    model.addPart("cross", "markingWhite", crossArm(45.0f));
    model.addPart("cross", "markingWhite", crossArm(-45.0f));
    model.addPart("collar", "markingBlack", collar());
    model.addPart("spikes", "markingWhite", spikes());
    folder.saveModel(model, "marking");
}

} // namespace assets
