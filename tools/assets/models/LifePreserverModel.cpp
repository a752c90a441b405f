#include "LifePreserverModel.h"

#include "BasicTextures.h"
#include "ModelFolder.h"
#include "ObjModel.h"
#include "Shapes.h"
#include "ToyTextures.h"

namespace assets {

namespace {

// The ring's tube radius equals its top height; its centre line makes up the rest of
// the outer radius of 1.
constexpr float kTube = 0.25f;
constexpr float kRing = 1.0f - kTube;
// Segments around the ring and around its tube: a round outline at game distance; the tube's
// count is a multiple of four so its top and outer edge lie on vertices.
constexpr int kRingSegmentsAround = 40;
constexpr int kTubeSegments = 16;

} // namespace

void LifePreserverModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/path/lifePreserver");
    folder.saveImage("lifePreserver.png", ToyTextures::lifePreserver());
    folder.saveImage("lifePreserverSpecular.png", BasicTextures::level(0.45f));
    ObjModel model;
    model.addMaterial({"preserverCanvas", glm::vec3(0.9f, 0.3f, 0.3f), glm::vec3(0.45f), 30.0f,
                       "lifePreserver.png", "lifePreserverSpecular.png", ""});
    model.addPart("ring", "preserverCanvas",
                  Shapes::torus(kRing, kTube, kRingSegmentsAround, kTubeSegments));
    folder.saveModel(model, "lifePreserver");
}

} // namespace assets
