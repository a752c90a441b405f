/*
 * Builds the mouse from lathe, ellipsoid and tube shapes and saves it with its textures as one
 * model. Each helper returns a mesh already placed in the mouse's own space, and generate adds
 * these to named parts. Heights derive from kFeet and kMouseBodyY, so the pieces move together.
 * MarkingModel repeats the body's measures, so a change here has to be carried over there.
 */
#include "MouseModel.h"

#include "BasicTextures.h"
#include "Curve.h"
#include "FurTextures.h"
#include "ModelFolder.h"
#include "NormalMap.h"
#include "ObjModel.h"
#include "Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace assets {

namespace {

constexpr float kFeet = -0.4f;
// The body is flattened to this share of its width.
constexpr float kMouseFlatten = 0.82f;
// Puts the lowest point of the flattened body 0.04 above the feet: -0.4 + 0.04 + 0.33 * 0.82 is
// about -0.089, and half the body's height, about 0.27, below that is -0.36.
constexpr float kMouseBodyY = kFeet + 0.04f + 0.33f * kMouseFlatten;

// Body and head as one lathe along z, from the rump to the tip of the nose.
MeshData mouseBody() {
    Curve profile({{0.0f, -0.62f, 0},
                   {0.2f, -0.56f, 0},
                   {0.3f, -0.42f, 0},
                   {0.33f, -0.16f, 0},
                   {0.31f, 0.1f, 0},
                   {0.25f, 0.34f, 0},
                   {0.19f, 0.5f, 0},
                   {0.13f, 0.67f, 0},
                   {0.07f, 0.82f, 0},
                   {0.025f, 0.92f, 0},
                   {0.0f, 0.95f, 0}});
    MeshData mesh = Shapes::lathe(
        [&profile](float t) {
            // x is the radius and y the place along the axis; a curve that dips below zero near
            // its closed ends would otherwise give a negative radius.
            glm::vec3 p = profile.point(t);
            return glm::vec2(std::max(p.x, 0.0f), p.y);
        },
        16, 18);
    // Read from the last step back: the lathe's Y axis is turned to +Z, then the height is
    // flattened, then the body is moved into place. Flattening before the turn would shorten the
    // mouse instead.
    glm::mat4 m = Shapes::at(glm::vec3(0.0f, kMouseBodyY, 0.0f));
    m = glm::scale(m, glm::vec3(1.0f, kMouseFlatten, 1.0f));
    return mesh.transform(glm::rotate(m, glm::radians(90.0f), glm::vec3(1, 0, 0)));
}

MeshData mouseEar(float side) {
    MeshData mesh = Shapes::ellipsoid(glm::vec3(0.15f, 0.15f, 0.03f), 12, 6);
    glm::mat4 m = Shapes::at(glm::vec3(side * 0.17f, kMouseBodyY + 0.2f, 0.4f));
    // On either side the ear first leans 20 degrees outwards at the top and then turns its flat
    // face 30 degrees outwards, as both angles change sign with side.
    m = glm::rotate(m, glm::radians(side * 30.0f), glm::vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(-side * 20.0f), glm::vec3(0, 0, 1));
    return mesh.transform(m);
}

MeshData tail() {
    // The tail starts inside the rump, which ends at z = -0.62, so no gap shows at the joint.
    Curve path({{0.0f, kMouseBodyY - 0.08f, -0.5f},
                {0.0f, kMouseBodyY - 0.14f, -0.66f},
                {0.08f, kFeet + 0.06f, -0.9f},
                {-0.08f, kFeet + 0.04f, -1.15f},
                {0.06f, kFeet + 0.05f, -1.38f},
                {0.22f, kFeet + 0.1f, -1.52f}});
    return Shapes::tube([&path](float t) { return path.point(t); },
                        [](float t) { return Shapes::roundedEnds(t, 0.036f - 0.02f * t, 0.02f); },
                        6, 24);
}

MeshData mouseWhiskers(float side) {
    MeshData mesh;
    glm::vec3 root(side * 0.05f, kMouseBodyY - 0.02f, 0.84f);
    for (int i = 0; i < 3; ++i) {
        glm::vec3 tip = root + glm::vec3(side * 0.32f, 0.06f * (i - 1), -0.06f + 0.05f * i);
        mesh.append(Shapes::tube([=](float t) { return glm::mix(root, tip, t); },
                                 [](float t) { return 0.006f * (1.0f - 0.7f * t); }, 4, 1));
    }
    return mesh;
}

} // namespace

void MouseModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/mouse");
    TexturePair fur = FurTextures::mouse();
    folder.saveImage("mouseFur.png", fur.colour);
    folder.saveImage("mouseFurNormal.png", fur.normal);
    folder.saveImage("mouseSkin.png", BasicTextures::solid({0.85f, 0.6f, 0.6f}, 0.05f, 64, 111));
    folder.saveImage("mouseEye.png", BasicTextures::solid(glm::vec3(0.02f), 0.0f, 4));
    folder.saveImage("mouseWhisker.png", BasicTextures::solid(glm::vec3(0.9f), 0.0f, 4));
    folder.saveImage("mouseFurSpecular.png", BasicTextures::level(0.15f));
    folder.saveImage("mouseShineSpecular.png", BasicTextures::level(0.9f));
    folder.saveImage("mouseFlatNormal.png", NormalMap::flat());

    ObjModel model;
    model.addMaterial({"mouseFur", glm::vec3(0.5f, 0.43f, 0.36f), glm::vec3(0.15f), 10.0f,
                       "mouseFur.png", "mouseFurSpecular.png", "mouseFurNormal.png"});
    model.addMaterial({"mouseSkin", glm::vec3(0.85f, 0.6f, 0.6f), glm::vec3(0.3f), 20.0f,
                       "mouseSkin.png", "mouseFurSpecular.png", "mouseFlatNormal.png"});
    model.addMaterial({"mouseEye", glm::vec3(0.02f), glm::vec3(0.9f), 90.0f, "mouseEye.png",
                       "mouseShineSpecular.png", "mouseFlatNormal.png"});
    model.addMaterial({"mouseWhisker", glm::vec3(0.9f), glm::vec3(0.3f), 20.0f, "mouseWhisker.png",
                       "mouseFurSpecular.png", "mouseFlatNormal.png"});
    model.addPart("body", "mouseFur", mouseBody());
    // Repeated part names with the same material are merged by addPart, so both ears, both eyes,
    // four feet and six whiskers end up as one part per kind.
    for (float side : {1.0f, -1.0f}) {
        model.addPart("ears", "mouseSkin", mouseEar(side));
        MeshData eye = Shapes::ellipsoid(glm::vec3(0.045f), 8, 4);
        model.addPart("eyes", "mouseEye",
                      eye.transform(Shapes::at({side * 0.085f, kMouseBodyY + 0.07f, 0.66f})));
        for (float z : {0.3f, -0.32f}) {
            // Half the foot's height is 0.04, the same as its centre's lift over kFeet, so the
            // soles lie at -0.4.
            MeshData foot = Shapes::ellipsoid(glm::vec3(0.06f, 0.04f, 0.09f), 8, 4);
            model.addPart("feet", "mouseSkin",
                          foot.transform(Shapes::at({side * 0.17f, kFeet + 0.04f, z})));
        }
        model.addPart("whiskers", "mouseWhisker", mouseWhiskers(side));
    }
    MeshData nose = Shapes::ellipsoid(glm::vec3(0.04f), 8, 4);
    model.addPart("nose", "mouseSkin", nose.transform(Shapes::at({0.0f, kMouseBodyY, 0.94f})));
    model.addPart("tail", "mouseSkin", tail());
    folder.saveModel(model, "mouse");
}

} // namespace assets
