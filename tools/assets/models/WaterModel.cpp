#include "WaterModel.h"

#include "BasicTextures.h"
#include "ModelFolder.h"
#include "Noise.h"
#include "NormalMap.h"
#include "ObjModel.h"
#include "PoolTextures.h"
#include "Shapes.h"

namespace assets {

namespace {

// Grid cells per side: the vertex program lifts the water in a swell about 15 world units
// long, so cells of about 1.6 world units (at scale 25) follow it smoothly; the ripples are
// drawn per fragment and need no vertices.
constexpr int kDivisions = 32;
// The water texture repeats this many times per unit (four times across the square).
constexpr float kUvPerUnit = 2.0f;

Image ripples() {
    Image height(256, 256);
    height.paint([](float u, float v) {
        float n = Noise::fbm(glm::vec2(u, v) * 8.0f, 8, 4, 171);
        return glm::vec4(glm::vec3(0.5f + 0.5f * n), 1.0f);
    });
    return NormalMap::fromHeight(height, 4.0f);
}

} // namespace

void WaterModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/environment/water");
    folder.saveImage("water.png", PoolTextures::water());
    folder.saveImage("waterSpecular.png", BasicTextures::level(0.9f));
    folder.saveImage("waterNormal.png", ripples());
    ObjModel model;
    model.addMaterial({"water", glm::vec3(0.1f, 0.45f, 0.7f), glm::vec3(0.9f), 90.0f, "water.png",
                       "waterSpecular.png", "waterNormal.png"});
    model.addPart("water", "water",
                  Shapes::quad({-1.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -2.0f},
                               kUvPerUnit, kDivisions, kDivisions));
    folder.saveModel(model, "water");
}

} // namespace assets
