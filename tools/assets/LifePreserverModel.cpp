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

} // namespace

void LifePreserverModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/path/lifePreserver");
    folder.saveImage("lifePreserver.png", ToyTextures::lifePreserver());
    folder.saveImage("lifePreserverSpecular.png", BasicTextures::level(0.45f));
    ObjModel model;
    model.addMaterial({"preserverCanvas", glm::vec3(0.9f, 0.3f, 0.3f), glm::vec3(0.45f), 30.0f,
                       "lifePreserver.png", "lifePreserverSpecular.png", ""});
    model.addPart("ring", "preserverCanvas", Shapes::torus(kRing, kTube, 96, 32));
    folder.saveModel(model, "lifePreserver");
}

} // namespace assets
