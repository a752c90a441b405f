/*
 * Builds the cat as two models in one folder: a body put together from ellipsoids, tubes and
 * lathed cones, and a tail swept along a curve. CatModel::generate saves the images, then
 * writeBody and writeTail make materials that refer to those images by file name, so a name
 * changed in one place must change in the other. The mesh helpers return their pieces already
 * placed in the cat's shared frame, and those taking a `side` of 1 or -1 build the +x or -x copy.
 */
#include "CatModel.h"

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

const glm::vec3 kBodyCentre(0.0f, 0.4f, -0.02f);
// Ears, eyes, whiskers, muzzle and nose are offset from this point, so moving it moves the whole
// face; the body, chest and legs do not follow.
const glm::vec3 kHeadCentre(0.0f, 0.62f, 0.38f);
// Serves as both the half height of a paw and the height of its centre, which puts the soles at y
// = 0. The leg tubes end at the same height, inside the paws.
constexpr float kPawRadius = 0.04f;

// Segments around and rings along an ellipsoid part, by its size: the hero is seen close, so
// its big parts keep round outlines while paws and muzzle take fewer.
struct Tessellation {
    int around;
    int rings;
};
constexpr Tessellation kLarge{32, 20};
constexpr Tessellation kMedium{24, 14};
constexpr Tessellation kSmall{14, 8};

// An ellipsoid whose poles lie on the z axis, so fur rings run around it; `radii` are
// its half sizes along x, y and z.
MeshData lengthwise(glm::vec3 radii, glm::vec3 centre, Tessellation detail) {
    // The y and z radii go in swapped because the quarter turn about x carries the mesh's y axis
    // onto z: for the body, 0.36 is passed as the height and ends up as the half length.
    MeshData mesh =
        Shapes::ellipsoid(glm::vec3(radii.x, radii.z, radii.y), detail.around, detail.rings);
    return mesh.transform(glm::rotate(Shapes::at(centre), glm::radians(90.0f), glm::vec3(1, 0, 0)));
}

MeshData leg(glm::vec3 top, glm::vec3 bottom, float radius) {
    return Shapes::tube([=](float t) { return glm::mix(top, bottom, t); },
                        [=](float t) { return radius * (1.0f - 0.15f * t); }, 12, 2);
}

// Shared by the fur and the inside of an ear so that both lean alike. The last factor acts on the
// mesh first: it is flattened front to back, tipped back 10 degrees, tilted 22 degrees away from
// the middle, and only then moved onto the head.
glm::mat4 earPlacement(float side) {
    glm::mat4 m = Shapes::at(kHeadCentre + glm::vec3(side * 0.085f, 0.1f, -0.02f));
    m = glm::rotate(m, glm::radians(-side * 22.0f), glm::vec3(0, 0, 1));
    m = glm::rotate(m, glm::radians(-10.0f), glm::vec3(1, 0, 0));
    return glm::scale(m, glm::vec3(1.0f, 1.0f, 0.55f));
}

MeshData ear(float side) {
    // The factor 1 + 0.3t bulges the sides of the cone: halfway up the radius is 0.040 instead of
    // 0.035, and it still reaches 0 at the tip.
    MeshData mesh = Shapes::lathe(
        [](float t) { return glm::vec2(0.07f * (1.0f - t) * (1.0f + 0.3f * t), 0.14f * t); }, 16,
        6);
    // The outside of the ear takes the darker fur of the back.
    for (MeshVertex& v : mesh.vertices) {
        v.uv = glm::vec2(0.2f + 0.1f * v.uv.x, 0.3f * v.uv.y);
    }
    return mesh.transform(earPlacement(side));
}

// The pink inside of an ear, just in front of its fur.
MeshData innerEar(float side) {
    MeshData mesh = Shapes::lathe(
        [](float t) { return glm::vec2(0.045f * (1.0f - t), 0.1f * t + 0.01f); }, 12, 3);
    // The offset is in the ear's own frame, where depth is already scaled by 0.55, so 0.05 moves
    // the pink forward by 0.0275. The two flattenings multiply as well, to 0.275.
    glm::mat4 m = glm::translate(earPlacement(side), glm::vec3(0.0f, 0.0f, 0.05f));
    return mesh.transform(glm::scale(m, glm::vec3(1.0f, 1.0f, 0.5f)));
}

MeshData eye(float side) {
    MeshData mesh = Shapes::ellipsoid(glm::vec3(0.036f, 0.034f, 0.02f), 12, 8);
    for (MeshVertex& v : mesh.vertices) {
        // Projects the image flat from the front: x from -0.036 to 0.036 becomes u from 0 to 1.
        // The divisors are twice the radii above, and this has to run before the transform, while
        // positions are still relative to the eye's own centre.
        v.uv = glm::vec2(v.position.x / 0.072f, v.position.y / 0.068f) + 0.5f;
    }
    glm::mat4 m = Shapes::at(kHeadCentre + glm::vec3(side * 0.066f, 0.035f, 0.128f));
    return mesh.transform(glm::rotate(m, glm::radians(side * 25.0f), glm::vec3(0, 1, 0)));
}

MeshData whiskers(float side) {
    MeshData mesh;
    glm::vec3 root = kHeadCentre + glm::vec3(side * 0.06f, -0.065f, 0.16f);
    for (int i = 0; i < 3; ++i) {
        // From i = 0 to 2 the tips fan from 0.03 above the root to 0.03 below it, and from 0.04
        // behind it to level with it.
        glm::vec3 tip = root + glm::vec3(side * 0.2f, 0.03f * (1 - i), -0.04f + 0.02f * i);
        mesh.append(Shapes::tube([=](float t) { return glm::mix(root, tip, t); },
                                 [](float t) { return 0.003f * (1.0f - 0.6f * t); }, 4, 1));
    }
    return mesh;
}

void writeBody(const ModelFolder& folder) {
    ObjModel model;
    model.addMaterial({"catFur", glm::vec3(0.9f, 0.52f, 0.2f), glm::vec3(0.15f), 12.0f,
                       "catFur.png", "catFurSpecular.png", "catFurNormal.png"});
    model.addMaterial({"catEye", glm::vec3(0.5f, 0.7f, 0.15f), glm::vec3(0.9f), 90.0f, "catEye.png",
                       "catShineSpecular.png", "catFlatNormal.png"});
    model.addMaterial({"catNose", glm::vec3(0.9f, 0.5f, 0.5f), glm::vec3(0.4f), 40.0f,
                       "catNose.png", "catFurSpecular.png", "catFlatNormal.png"});
    model.addMaterial({"catWhisker", glm::vec3(0.95f), glm::vec3(0.3f), 20.0f, "catWhisker.png",
                       "catFurSpecular.png", "catFlatNormal.png"});

    model.addPart("body", "catFur", lengthwise({0.19f, 0.17f, 0.36f}, kBodyCentre, kLarge));
    model.addPart("chest", "catFur",
                  lengthwise({0.16f, 0.17f, 0.16f}, {0.0f, 0.46f, 0.2f}, kMedium));
    model.addPart("head", "catFur", lengthwise({0.16f, 0.145f, 0.15f}, kHeadCentre, kLarge));
    for (float side : {1.0f, -1.0f}) {
        model.addPart("muzzle", "catFur",
                      lengthwise({0.05f, 0.045f, 0.05f},
                                 kHeadCentre + glm::vec3(side * 0.032f, -0.06f, 0.125f), kSmall));
        model.addPart("ears", "catFur", ear(side));
        model.addPart("innerEars", "catNose", innerEar(side));
        model.addPart("eyes", "catEye", eye(side));
        model.addPart("whiskers", "catWhisker", whiskers(side));
        // Front legs straight down under the chest, hind legs with a haunch.
        model.addPart("legs", "catFur",
                      leg({side * 0.09f, 0.4f, 0.2f}, {side * 0.09f, kPawRadius, 0.22f}, 0.048f));
        model.addPart("legs", "catFur",
                      lengthwise({0.075f, 0.12f, 0.13f}, {side * 0.115f, 0.37f, -0.24f}, kMedium));
        model.addPart("legs", "catFur",
                      leg({side * 0.11f, 0.3f, -0.3f}, {side * 0.1f, kPawRadius, -0.24f}, 0.045f));
        // Paw centres lie 0.02 ahead of the lower leg ends, which are at z = 0.22 and -0.24, so
        // the toes stick out forwards.
        for (float z : {0.24f, -0.22f}) {
            model.addPart(
                "paws", "catFur",
                lengthwise({0.05f, kPawRadius, 0.065f}, {side * 0.095f, kPawRadius, z}, kSmall));
        }
    }
    MeshData nose = Shapes::ellipsoid(glm::vec3(0.025f, 0.018f, 0.015f), 10, 6);
    model.addPart("nose", "catNose",
                  nose.transform(Shapes::at(kHeadCentre + glm::vec3(0.0f, -0.02f, 0.162f))));
    folder.saveModel(model, "body");
}

void writeTail(const ModelFolder& folder) {
    ObjModel model;
    // Repeats the fur material of writeBody because the tail is a model of its own; unless both
    // stay alike, tail and body shade differently.
    model.addMaterial({"catFur", glm::vec3(0.9f, 0.52f, 0.2f), glm::vec3(0.15f), 12.0f,
                       "catFur.png", "catFurSpecular.png", "catFurNormal.png"});
    // The first point lies inside the body, whose rear end is at z = -0.38, so the root of the
    // tail is hidden.
    Curve path({{0.0f, 0.44f, -0.3f},
                {0.0f, 0.47f, -0.44f},
                {0.0f, 0.56f, -0.56f},
                {0.0f, 0.72f, -0.61f},
                {0.0f, 0.86f, -0.57f},
                {0.0f, 0.93f, -0.49f}});
    MeshData tail = Shapes::tube(
        [&path](float t) { return path.point(t); },
        [](float t) { return Shapes::roundedEnds(t, 0.042f - 0.01f * t, 0.04f); }, 12, 32);
    // Like the ears, the tail takes the striped fur of the back all round.
    for (MeshVertex& v : tail.vertices) {
        v.uv = glm::vec2(0.2f + 0.1f * v.uv.x, 2.0f * v.uv.y);
    }
    model.addPart("tail", "catFur", tail);
    folder.saveModel(model, "tail");
}

} // namespace

void CatModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/cat");
    TexturePair fur = FurTextures::cat();
    folder.saveImage("catFur.png", fur.colour);
    folder.saveImage("catFurNormal.png", fur.normal);
    folder.saveImage("catEye.png", FurTextures::catEye());
    folder.saveImage("catNose.png", BasicTextures::solid({0.9f, 0.5f, 0.52f}, 0.03f, 16, 121));
    folder.saveImage("catWhisker.png", BasicTextures::solid(glm::vec3(0.95f), 0.0f, 4));
    // Fur, nose and whiskers share this level; the eyes use the shinier one below.
    folder.saveImage("catFurSpecular.png", BasicTextures::level(0.15f));
    folder.saveImage("catShineSpecular.png", BasicTextures::level(0.9f));
    folder.saveImage("catFlatNormal.png", NormalMap::flat());
    writeBody(folder);
    writeTail(folder);
}

} // namespace assets
