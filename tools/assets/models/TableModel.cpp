/*
 * Writes the garden table and its parasol as two models into one folder, together with the images
 * they share. The images are saved first, then each writer declares materials that refer to them
 * by file name and adds mesh parts that refer to the materials by name. Those strings must
 * therefore agree across the functions. The canopy's surface function also places the ribs, so the
 * struts follow any change to its shape.
 */
#include "TableModel.h"

#include "BasicTextures.h"
#include "BuildingTextures.h"
#include "ModelFolder.h"
#include "ObjModel.h"
#include "PaintMath.h"
#include "Shapes.h"
#include "SurfaceGrid.h"

#include <glm/gtc/matrix_transform.hpp>

namespace assets {

namespace {

// Table, in its own frame.
constexpr float kTableTop = 0.075f;
constexpr float kTableRadius = 0.5f;
constexpr float kTableDeck = -1.125f;
// Parasol, in its own frame.
constexpr float kParasolDeck = 0.125f;
constexpr float kParasolPeak = 4.75f;
constexpr float kRimHeight = 4.2f;
constexpr float kCanopyRadius = 1.5f;
constexpr float kPoleRadius = 0.03f;
constexpr int kPanels = 8;

MeshData tableLegs() {
    MeshData mesh;
    for (int i = 0; i < 4; ++i) {
        float a = glm::radians(45.0f + 90.0f * i);
        glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
        // Legs start at the underside of the top, y = 0.045, and splay from 0.3 out to 0.4 at the
        // deck.
        glm::vec3 top = dir * 0.3f + glm::vec3(0.0f, kTableTop - 0.03f, 0.0f);
        glm::vec3 foot = dir * 0.4f + glm::vec3(0.0f, kTableDeck, 0.0f);
        mesh.append(Shapes::tube([=](float t) { return glm::mix(top, foot, t); },
                                 [](float t) { return Shapes::roundedEnds(t, 0.025f, 0.01f); }, 8,
                                 8));
    }
    // At y = -0.75 a leg's axis is about 0.368 from the centre, so a ring of radius 0.36 runs
    // through all four legs.
    MeshData ring = Shapes::torus(0.36f, 0.012f, 32, 6);
    mesh.append(ring.transform(Shapes::at({0.0f, -0.75f, 0.0f})));
    return mesh;
}

// The canopy: scalloped between its ribs, domed, from the rim (v = 0) to the peak.
glm::vec3 canopyPoint(float u, float v) {
    float theta = paint::kTwoPi * u;
    float panel = paint::fromWhole(u * kPanels) * 2.0f; // 0 at a rib, 1 mid-panel
    // At the rim the cloth reaches 1.5 at a rib but only 1.41 in mid-panel; the factor 1 - v draws
    // every column together at the peak.
    float reach = kCanopyRadius * (1.0f - v) * (1.0f - 0.06f * panel * panel);
    // Rises quickly from the rim and flattens towards the peak: v = 0.5 is already three quarters
    // of the way up, at 4.6125.
    float height = kRimHeight + (kParasolPeak - kRimHeight) * (1.0f - (1.0f - v) * (1.0f - v));
    height -= 0.04f * panel * (1.0f - v);
    return glm::vec3(reach * std::cos(theta), height, -reach * std::sin(theta));
}

// Struts from the runner on the pole out to the canopy's rim, under the cloth.
MeshData ribs() {
    MeshData mesh;
    glm::vec3 hub(0.0f, kRimHeight - 0.35f, 0.0f);
    for (int i = 0; i < kPanels; ++i) {
        // Dividing i by kPanels lands exactly on a rib. The end sits just inside the rim and 0.02
        // below the cloth, so the strut does not poke through.
        glm::vec3 rim =
            canopyPoint(static_cast<float>(i) / kPanels, 0.01f) - glm::vec3(0.0f, 0.02f, 0.0f);
        mesh.append(Shapes::tube([=](float t) { return glm::mix(hub, rim, t); },
                                 [](float) { return 0.012f; }, 4, 1));
    }
    return mesh;
}

void writeTable(const ModelFolder& folder) {
    ObjModel model;
    model.addMaterial({"tableTop", glm::vec3(0.6f, 0.4f, 0.22f), glm::vec3(0.4f), 40.0f,
                       "tableTop.png", "tableSpecular.png", ""});
    model.addMaterial({"wroughtIron", glm::vec3(0.12f), glm::vec3(0.5f), 40.0f, "wroughtIron.png",
                       "tableSpecular.png", ""});
    model.addPart("top", "tableTop",
                  Shapes::cylinder(kTableRadius, kTableTop - 0.03f, kTableTop, 48));
    model.addPart("legs", "wroughtIron", tableLegs());
    folder.saveModel(model, "table");
}

void writeParasol(const ModelFolder& folder) {
    ObjModel model;
    model.addMaterial({"canopy", glm::vec3(0.9f, 0.4f, 0.35f), glm::vec3(0.1f), 10.0f, "canopy.png",
                       "canopySpecular.png", ""});
    model.addMaterial(
        {"pole", glm::vec3(0.92f), glm::vec3(0.6f), 60.0f, "pole.png", "tableSpecular.png", ""});
    // Six columns per panel put a vertex on every rib and in every panel's middle.
    MeshData outside = SurfaceGrid::build(canopyPoint, 6 * kPanels, 10);
    // Checks the facing on a vertex halfway up the canopy, away from the peak where the columns
    // collapse into one point.
    if (outside.vertices[outside.vertices.size() / 2].normal.y < 0.0f) {
        outside.flip();
    }
    // The copy must be taken before the lift below, or both sides would move together and coincide
    // again.
    MeshData inside = outside;
    // Lift the outside a hair so the two sides never fight over depth.
    outside.transform(Shapes::at({0.0f, 0.004f, 0.0f}));
    model.addPart("canopy", "canopy", outside);
    model.addPart("canopyUnderside", "canopy", inside.flip());
    MeshData pole = Shapes::cylinder(kPoleRadius, kParasolDeck, kParasolPeak + 0.02f, 8);
    // The ball spans 4.75 to 4.85 and the pole ends at 4.77, so the two overlap without a gap.
    pole.append(Shapes::ellipsoid(glm::vec3(0.05f), 8, 6)
                    .transform(Shapes::at({0.0f, kParasolPeak + 0.05f, 0.0f})));
    // The runner spans 3.78 to 3.9 and encloses the hub at 3.85, hiding the struts' open inner
    // ends.
    pole.append(Shapes::cylinder(0.05f, kRimHeight - 0.42f, kRimHeight - 0.3f, 8));
    pole.append(Shapes::cylinder(0.22f, kParasolDeck, kParasolDeck + 0.06f, 16));
    pole.append(ribs());
    model.addPart("pole", "pole", pole);
    folder.saveModel(model, "umbrella");
}

} // namespace

void TableModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/environment/table");
    folder.saveImage("tableTop.png", BuildingTextures::wood());
    folder.saveImage("wroughtIron.png", BasicTextures::solid(glm::vec3(0.12f), 0.1f, 16, 151));
    folder.saveImage("canopy.png", BuildingTextures::canopy());
    folder.saveImage("pole.png", BasicTextures::solid(glm::vec3(0.92f), 0.02f, 16, 152));
    folder.saveImage("tableSpecular.png", BasicTextures::level(0.4f));
    folder.saveImage("canopySpecular.png", BasicTextures::level(0.08f));
    writeTable(folder);
    writeParasol(folder);
}

} // namespace assets
