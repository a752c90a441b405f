#include "BallModels.h"

#include "BasicTextures.h"
#include "ModelFolder.h"
#include "ObjModel.h"
#include "Shapes.h"
#include "ToyTextures.h"

namespace assets {

namespace {

// Enough segments for a round outline at the balls' size (2.5 world units seen from 10 or
// more), few enough for a dozen of them in every pass; an even count of rings keeps the
// equator, and with it the radius, exact.
constexpr int kSegmentsAround = 32;
constexpr int kRings = 18;

} // namespace

void BallModels::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/path/ball");
    folder.saveImage("rainbowBall.png", ToyTextures::rainbowBall());
    folder.saveImage("polkaDotBall.png", ToyTextures::polkaDotBall());
    folder.saveImage("ballSpecular.png", BasicTextures::level(0.8f));
    MeshData sphere = Shapes::ellipsoid(glm::vec3(1.0f), kSegmentsAround, kRings);

    ObjModel rainbow;
    rainbow.addMaterial({"rainbowPlastic", glm::vec3(0.9f), glm::vec3(0.8f), 80.0f,
                         "rainbowBall.png", "ballSpecular.png", ""});
    rainbow.addPart("ball", "rainbowPlastic", sphere);
    folder.saveModel(rainbow, "rainbowBall");

    ObjModel polkaDot;
    polkaDot.addMaterial({"polkaDotPlastic", glm::vec3(0.9f, 0.2f, 0.2f), glm::vec3(0.8f), 80.0f,
                          "polkaDotBall.png", "ballSpecular.png", ""});
    polkaDot.addPart("ball", "polkaDotPlastic", sphere);
    folder.saveModel(polkaDot, "polkaDotBall");
}

} // namespace assets
