/*
 * Builds the alarm clock as a single model from turned profiles, discs, cylinders and ellipsoids.
 * ClockModel::generate saves the images, declares materials that name them, and adds the meshes
 * made by the helpers. Round pieces are made about the y axis; the case and dials are then turned
 * to face along z, while bells, feet and knob stay roughly upright. The constants below tie the
 * parts together, so a change to the case radius or centre calls for a look at the bells and feet,
 * whose offsets are plain numbers.
 */
#include "ClockModel.h"

#include "BasicTextures.h"
#include "Curve.h"
#include "ModelFolder.h"
#include "ObjModel.h"
#include "Shapes.h"
#include "ToyTextures.h"

#include <glm/gtc/matrix_transform.hpp>

namespace assets {

namespace {

constexpr float kCentreY = 0.5f;
constexpr float kCaseRadius = 0.37f;
constexpr float kDialRadius = 0.31f;
constexpr float kDialDepth = 0.08f;

// The rounded drum around the dial, turned to face +Z.
MeshData caseRing() {
    // In the profile, x is the radius and y the distance along the axis. It is left open on the
    // inside, where the dials cover the gap: its ends are at radius 0.30, inside the dial's 0.31,
    // at the dial's own depth. The rims at 0.11 stand 0.03 in front of the dial.
    Curve profile({{kDialRadius - 0.01f, -kDialDepth, 0},
                   {kDialRadius, -0.11f, 0},
                   {kCaseRadius - 0.02f, -0.11f, 0},
                   {kCaseRadius, -0.06f, 0},
                   {kCaseRadius, 0.06f, 0},
                   {kCaseRadius - 0.02f, 0.11f, 0},
                   {kDialRadius, 0.11f, 0},
                   {kDialRadius - 0.01f, kDialDepth, 0}});
    MeshData mesh = Shapes::lathe(
        [&profile](float t) {
            glm::vec3 p = profile.point(t);
            return glm::vec2(p.x, p.y);
        },
        24, 16);
    return mesh.transform(
        glm::rotate(Shapes::at({0.0f, kCentreY, 0.0f}), glm::radians(90.0f), glm::vec3(1, 0, 0)));
}

MeshData dial(bool front) {
    MeshData mesh = Shapes::disc(kDialRadius, kDialDepth, true, 24);
    glm::mat4 m = Shapes::at({0.0f, kCentreY, 0.0f});
    if (!front) {
        // A turn, unlike a mirror image, keeps the back dial readable. It is applied after the
        // quarter turn about x, which is multiplied in last and so acts on the disc first.
        m = glm::rotate(m, glm::radians(180.0f), glm::vec3(0, 1, 0));
    }
    return mesh.transform(glm::rotate(m, glm::radians(90.0f), glm::vec3(1, 0, 0)));
}

MeshData bell(float side) {
    MeshData mesh = Shapes::lathe(
        [](float t) {
            // A quarter ellipse from the open edge at (0.15, 0) up to the top at (0, 0.13).
            float a = 1.5707963f * t;
            return glm::vec2(0.15f * std::cos(a), 0.13f * std::sin(a));
        },
        12, 6);
    mesh.append(Shapes::disc(0.15f, 0.0f, false, 12));
    // The pin starts 0.01 below the top of the dome, so no gap shows between them.
    mesh.append(Shapes::cylinder(0.02f, 0.12f, 0.17f, 8));
    glm::mat4 m = Shapes::at({side * 0.2f, kCentreY + 0.33f, 0.0f});
    return mesh.transform(glm::rotate(m, glm::radians(-side * 32.0f), glm::vec3(0, 0, 1)));
}

} // namespace

void ClockModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/bonus/clock");
    folder.saveImage("clockFace.png", ToyTextures::clockFace());
    folder.saveImage("clockCase.png", BasicTextures::solid({0.85f, 0.1f, 0.1f}, 0.03f, 64, 141));
    folder.saveImage("clockBrass.png", BasicTextures::solid({0.9f, 0.75f, 0.35f}, 0.05f, 64, 142));
    folder.saveImage("clockFaceSpecular.png", BasicTextures::level(0.3f));
    folder.saveImage("clockMetalSpecular.png", BasicTextures::level(0.9f));

    ObjModel model;
    model.addMaterial({"clockFace", glm::vec3(0.95f), glm::vec3(0.3f), 30.0f, "clockFace.png",
                       "clockFaceSpecular.png", ""});
    model.addMaterial({"clockCase", glm::vec3(0.85f, 0.1f, 0.1f), glm::vec3(0.9f), 80.0f,
                       "clockCase.png", "clockMetalSpecular.png", ""});
    model.addMaterial({"clockBrass", glm::vec3(0.9f, 0.75f, 0.35f), glm::vec3(0.9f), 80.0f,
                       "clockBrass.png", "clockMetalSpecular.png", ""});
    model.addPart("case", "clockCase", caseRing());
    model.addPart("dial", "clockFace", dial(true));
    model.addPart("dial", "clockFace", dial(false));
    for (float side : {1.0f, -1.0f}) {
        model.addPart("bells", "clockBrass", bell(side));
        // Half height and centre height are both 0.1, so the foot rests on y = 0. Its top at 0.2
        // reaches into the case, whose underside is at about 0.18 there.
        MeshData foot = Shapes::ellipsoid(glm::vec3(0.06f, 0.1f, 0.06f), 10, 6);
        model.addPart("feet", "clockBrass", foot.transform(Shapes::at({side * 0.18f, 0.1f, 0.0f})));
    }
    // The stalk starts 0.02 inside the top of the case, at y = 0.85, and ends at 0.93 within the
    // button.
    MeshData knob =
        Shapes::cylinder(0.03f, kCentreY + kCaseRadius - 0.02f, kCentreY + kCaseRadius + 0.06f, 8);
    knob.append(Shapes::ellipsoid(glm::vec3(0.05f, 0.03f, 0.05f), 10, 4)
                    .transform(Shapes::at({0.0f, kCentreY + kCaseRadius + 0.07f, 0.0f})));
    model.addPart("knob", "clockBrass", knob);
    folder.saveModel(model, "clock");
}

} // namespace assets
