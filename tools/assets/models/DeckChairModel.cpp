/*
 * Builds the lounger from two meshes, a wooden frame and a cloth cushion, and saves them as one
 * model. Both call backrest with the same hinge and angle, so the wooden panel and its padding
 * stay together when either constant changes. The seat height, hinge and foot constants place
 * nearly everything else.
 */
#include "DeckChairModel.h"

#include "BasicTextures.h"
#include "BuildingTextures.h"
#include "ModelFolder.h"
#include "ObjModel.h"
#include "Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace assets {

namespace {

constexpr float kDeck = 0.125f;
constexpr float kSeatTop = 0.5f;
constexpr float kHalfWidth = 0.26f;
constexpr float kFoot = 0.62f;   // z of the foot end
constexpr float kHinge = -0.28f; // z where the backrest rises
constexpr float kBackLength = 0.5f;
constexpr float kBackAngle = 50.0f; // degrees above the seat
// Texture repeats per model unit for the wood and the cloth.
constexpr float kWoodUv = 3.0f;
constexpr float kClothUv = 2.0f;

MeshData backrest(float y0, float y1, float halfWidth, float uvPerUnit) {
    MeshData mesh = Shapes::box({-halfWidth, y0, -kBackLength}, {halfWidth, y1, 0.0f}, uvPerUnit);
    glm::mat4 m = Shapes::at(glm::vec3(0.0f, kSeatTop - 0.04f, kHinge));
    return mesh.transform(glm::rotate(m, glm::radians(kBackAngle), glm::vec3(1, 0, 0)));
}

MeshData frame() {
    MeshData mesh;
    const float leg = 0.025f;
    for (float side : {1.0f, -1.0f}) {
        float x = side * kHalfWidth;
        for (float z : {kFoot - 0.05f, kHinge - 0.25f}) {
            // The leg tops at 0.45 end inside the side rail, which spans 0.40 to 0.46.
            mesh.append(Shapes::box({x - leg, kDeck, z - leg}, {x + leg, kSeatTop - 0.05f, z + leg},
                                    kWoodUv));
        }
        mesh.append(Shapes::box({x - leg, kSeatTop - 0.1f, kHinge - 0.3f},
                                {x + leg, kSeatTop - 0.04f, kFoot}, kWoodUv));
        // A strut from the rear legs up under the backrest.
        glm::vec3 low(x, kSeatTop - 0.06f, kHinge - 0.3f);
        // This end is set by hand to meet the backrest: 0.17 behind the hinge, a 50 degree slope
        // has risen 0.20, to about y = 0.66. Changing kBackAngle means moving it too.
        glm::vec3 high(x * 0.9f, kSeatTop + 0.16f, kHinge - 0.17f);
        mesh.append(Shapes::tube([=](float t) { return glm::mix(low, high, t); },
                                 [](float) { return 0.018f; }, 8, 2));
    }
    // Slats under the seat cushion.
    mesh.append(Shapes::box({-kHalfWidth, kSeatTop - 0.06f, kHinge},
                            {kHalfWidth, kSeatTop - 0.04f, kFoot}, kWoodUv));
    mesh.append(backrest(-0.02f, 0.0f, kHalfWidth, kWoodUv));
    return mesh;
}

MeshData cushion() {
    // The underside at 0.46 rests on the slats, and the small insets leave a border of wood
    // showing around the cloth.
    MeshData mesh = Shapes::box({-kHalfWidth + 0.02f, kSeatTop - 0.04f, kHinge + 0.01f},
                                {kHalfWidth - 0.02f, kSeatTop, kFoot - 0.01f}, kClothUv);
    mesh.append(backrest(0.0f, 0.04f, kHalfWidth - 0.02f, kClothUv));
    return mesh;
}

} // namespace

void DeckChairModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/environment/deckchair");
    folder.saveImage("teak.png", BuildingTextures::wood());
    folder.saveImage("cushion.png", BuildingTextures::stripedCloth());
    folder.saveImage("teakSpecular.png", BasicTextures::level(0.35f));
    folder.saveImage("clothSpecular.png", BasicTextures::level(0.1f));
    ObjModel model;
    model.addMaterial({"teak", glm::vec3(0.55f, 0.35f, 0.18f), glm::vec3(0.35f), 30.0f, "teak.png",
                       "teakSpecular.png", ""});
    model.addMaterial({"cushion", glm::vec3(0.5f, 0.6f, 0.8f), glm::vec3(0.1f), 8.0f, "cushion.png",
                       "clothSpecular.png", ""});
    model.addPart("frame", "teak", frame());
    model.addPart("cushion", "cushion", cushion());
    folder.saveModel(model, "deckchair");
}

} // namespace assets
