/*
 * Writes two ball models that share one sphere mesh and one specular image and differ in material
 * and colour texture. The images are saved first, then each model gets a material, a part that
 * refers to it by name, and is saved.
 */
#include "BallModels.h"

#include "BasicTextures.h"
#include "ModelFolder.h"
#include "ObjModel.h"
#include "Shapes.h"
#include "ToyTextures.h"

namespace assets {

void BallModels::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/path/ball");
    folder.saveImage("rainbowBall.png", ToyTextures::rainbowBall());
    folder.saveImage("polkaDotBall.png", ToyTextures::polkaDotBall());
    folder.saveImage("ballSpecular.png", BasicTextures::level(0.8f));
    MeshData sphere = Shapes::ellipsoid(glm::vec3(1.0f), 64, 40);

    ObjModel rainbow;
    // The file names here must match the images saved above, and the material name the one given
    // to addPart.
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
