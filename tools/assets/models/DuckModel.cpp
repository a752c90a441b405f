/*
 * Builds the duck as two models, body and head, each about its own origin. The body is a
 * parametric surface bent into shape and then stretched to an exact height; the head is assembled
 * from ellipsoids, with the eyes placed by onHead. DuckModel::generate saves the images that the
 * materials in both writers name, and the two rubber materials have to match for the bird to look
 * like one piece.
 */
#include "DuckModel.h"

#include "BasicTextures.h"
#include "ModelFolder.h"
#include "ObjModel.h"
#include "PaintMath.h"
#include "Shapes.h"
#include "SurfaceGrid.h"

#include <glm/gtc/matrix_transform.hpp>

namespace assets {

namespace {

constexpr float kBodyTop = 0.5f;
const glm::vec3 kDuckHeadCentre(0.1f, 0.2f, 0.0f);
const glm::vec3 kHeadRadii(0.32f, 0.3f, 0.3f); // crown at 0.2 + 0.3 = 0.5

// The body: an egg lying along x whose rear rises into a tail, back flattened to 0.5.
glm::vec3 bodyPoint(float u, float v) {
    glm::vec3 d = paint::sphereDirection(u, v);
    glm::vec3 p = glm::vec3(0.62f, 0.34f, 0.46f) * d + glm::vec3(0.0f, 0.15f, 0.0f);
    // The edges run from high to low, so this is 0 from x = -0.15 forwards and grows to 1 at x =
    // -0.62. It is taken before p.x is shifted, and all the tail shaping below depends on it.
    float rear = glm::smoothstep(-0.15f, -0.62f, p.x);
    // Fades the lift out towards the belly, so the underside keeps its egg shape. At the rear tip,
    // where d.y = 0, it is about 0.23, which raises the tip by 0.05.
    float upper = glm::smoothstep(-0.4f, 0.9f, d.y);
    p.y += 0.22f * rear * rear * upper;
    p.x -= 0.08f * rear * upper;
    // Narrow the tail from the sides.
    p.z *= 1.0f - 0.45f * rear * rear;
    return p;
}

MeshData duckBody() {
    MeshData mesh = SurfaceGrid::build(bodyPoint, 40, 24);
    // Scale the height so the highest point of the back is exactly at the top.
    float top = mesh.bounds().max.y;
    float bottom = mesh.bounds().min.y;
    // Heights are stretched from the lowest point, which therefore stays where it is, while top
    // maps to bottom + (kBodyTop - bottom) = 0.5. Both bounds have to be read before the loop
    // moves any vertex.
    float scale = (kBodyTop - bottom) / (top - bottom);
    for (MeshVertex& v : mesh.vertices) {
        v.position.y = bottom + (v.position.y - bottom) * scale;
    }
    return mesh;
}

// The mesh is first pitched so its front dips 18 degrees, then leaned 8 degrees with its upper
// edge towards the body, and last moved out to the flank. The sign of `side` mirrors the lean as
// well as the position.
MeshData wing(float side) {
    MeshData mesh = Shapes::ellipsoid(glm::vec3(0.26f, 0.11f, 0.05f), 16, 10);
    glm::mat4 m = Shapes::at(glm::vec3(-0.1f, 0.24f, side * 0.41f));
    m = glm::rotate(m, glm::radians(side * -8.0f), glm::vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(-18.0f), glm::vec3(0, 0, 1));
    return mesh.transform(m);
}

// A point on the head's surface in the direction `direction` from its centre.
glm::vec3 onHead(glm::vec3 direction) {
    // Stretching a unit vector by the radii always lands on the ellipsoid, whatever the length of
    // the argument; a zero vector has no direction and must not be passed.
    return kDuckHeadCentre + kHeadRadii * glm::normalize(direction);
}

void writeDuckBody(const ModelFolder& folder) {
    ObjModel model;
    model.addMaterial({"duckRubber", glm::vec3(1.0f, 0.82f, 0.1f), glm::vec3(0.6f), 60.0f,
                       "duckYellow.png", "duckSpecular.png", ""});
    model.addPart("body", "duckRubber", duckBody());
    model.addPart("wings", "duckRubber", wing(1.0f));
    model.addPart("wings", "duckRubber", wing(-1.0f));
    folder.saveModel(model, "duckBody");
}

void writeHead(const ModelFolder& folder) {
    ObjModel model;
    model.addMaterial({"duckRubber", glm::vec3(1.0f, 0.82f, 0.1f), glm::vec3(0.6f), 60.0f,
                       "duckYellow.png", "duckSpecular.png", ""});
    model.addMaterial({"duckBeak", glm::vec3(1.0f, 0.5f, 0.05f), glm::vec3(0.6f), 60.0f,
                       "duckBeak.png", "duckSpecular.png", ""});
    model.addMaterial({"duckEyeWhite", glm::vec3(0.95f), glm::vec3(0.8f), 80.0f, "duckEyeWhite.png",
                       "duckSpecular.png", ""});
    model.addMaterial({"duckPupil", glm::vec3(0.02f), glm::vec3(0.9f), 80.0f, "duckPupil.png",
                       "duckSpecular.png", ""});
    MeshData head = Shapes::ellipsoid(kHeadRadii, 32, 20);
    model.addPart("head", "duckRubber", head.transform(Shapes::at(kDuckHeadCentre)));
    // Reaches down to y = -0.54. With the head's origin 0.9 above the body's, that is 0.36 in the
    // body's frame, below the back at 0.5, so the joint is hidden.
    MeshData neck = Shapes::ellipsoid(glm::vec3(0.24f, 0.4f, 0.26f), 20, 12);
    model.addPart("neck", "duckRubber", neck.transform(Shapes::at(glm::vec3(0.0f, -0.14f, 0.0f))));
    MeshData beak = Shapes::ellipsoid(glm::vec3(0.18f, 0.065f, 0.15f), 20, 10);
    // The beak's centre is level with the front of the head at x = 0.42, which buries its rear
    // half; the turn tips the point up slightly.
    glm::mat4 beakPlace = Shapes::at(glm::vec3(0.42f, 0.1f, 0.0f));
    model.addPart("beak", "duckBeak",
                  beak.transform(glm::rotate(beakPlace, glm::radians(8.0f), glm::vec3(0, 0, 1))));
    for (float side : {1.0f, -1.0f}) {
        glm::vec3 eye = onHead(glm::vec3(0.5f, 0.4f, side * 0.75f));
        // Dividing by the squared radii gives the true surface normal of an ellipsoid, which
        // differs from the direction to its centre because the head is longer in x.
        glm::vec3 outward = glm::normalize((eye - kDuckHeadCentre) / (kHeadRadii * kHeadRadii));
        MeshData white = Shapes::ellipsoid(glm::vec3(0.055f), 10, 6);
        model.addPart("eyes", "duckEyeWhite", white.transform(Shapes::at(eye)));
        MeshData pupil = Shapes::ellipsoid(glm::vec3(0.034f), 8, 6);
        // The pupil reaches 0.035 + 0.034 = 0.069 from the eye's centre, past the white's 0.055,
        // so it shows as a dark cap.
        model.addPart("pupils", "duckPupil", pupil.transform(Shapes::at(eye + outward * 0.035f)));
    }
    folder.saveModel(model, "duckHead");
}

} // namespace

void DuckModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/path/duck");
    folder.saveImage("duckYellow.png", BasicTextures::solid({1.0f, 0.82f, 0.12f}, 0.04f, 64, 101));
    folder.saveImage("duckBeak.png", BasicTextures::solid({1.0f, 0.48f, 0.05f}, 0.04f, 64, 102));
    folder.saveImage("duckEyeWhite.png", BasicTextures::solid(glm::vec3(0.97f), 0.0f, 4));
    folder.saveImage("duckPupil.png", BasicTextures::solid(glm::vec3(0.03f), 0.0f, 4));
    folder.saveImage("duckSpecular.png", BasicTextures::level(0.6f));
    writeDuckBody(folder);
    writeHead(folder);
}

} // namespace assets
