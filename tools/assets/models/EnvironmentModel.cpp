/*
 * Builds the surroundings of the pool as one static model: lawn, hedges, houses and trees, all
 * standing on the same ground height. EnvironmentModel::generate saves the images, declares
 * materials that name them, then adds the meshes made by the helpers. Going outwards from the
 * origin, the lawn begins where the deck ends, the hedges form a closed square, and houses and
 * trees stand beyond them. Houses come from a table and are described as if in front of the pool,
 * then turned about the origin to their side.
 */
#include "EnvironmentModel.h"

#include "BasicTextures.h"
#include "BuildingTextures.h"
#include "ModelFolder.h"
#include "NatureTextures.h"
#include "NormalMap.h"
#include "ObjModel.h"
#include "Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace assets {

namespace {

constexpr float kGround = -0.5f;
constexpr float kInner = 60.0f; // where the pool deck ends
constexpr float kOuter = 250.0f;
constexpr float kHedgeInner = 70.0f;
constexpr float kHedgeDepth = 3.0f;
constexpr float kHedgeHeight = 7.0f;
constexpr float kGrassUv = 1.0f / 8.0f;
constexpr float kHedgeUv = 1.0f / 6.0f;
// A house front repeats one window bay per 10 units across and one storey per 12 up.
constexpr float kBayWidth = 10.0f;
constexpr float kStorey = 12.0f;
constexpr float kRoofUv = 1.0f / 8.0f;

// Four strips leave a square hole of 120 by 120 for the deck. The first two span the full width,
// and the other two fill only the sides between them, so no grass overlaps. Each quad runs along
// +x and then -z, in the order whose cross product points up.
MeshData lawn() {
    float band = kOuter - kInner;
    MeshData mesh;
    mesh.append(Shapes::quad({-kOuter, kGround, kOuter}, {2 * kOuter, 0, 0}, {0, 0, -band},
                             kGrassUv, 10, 4));
    mesh.append(Shapes::quad({-kOuter, kGround, -kInner}, {2 * kOuter, 0, 0}, {0, 0, -band},
                             kGrassUv, 10, 4));
    mesh.append(
        Shapes::quad({kInner, kGround, kInner}, {band, 0, 0}, {0, 0, -2 * kInner}, kGrassUv, 4, 4));
    mesh.append(Shapes::quad({-kOuter, kGround, kInner}, {band, 0, 0}, {0, 0, -2 * kInner},
                             kGrassUv, 4, 4));
    return mesh;
}

// The first two boxes include the corners, and the side boxes stop at z = -70 and 70. Running all
// four to the full length would put coinciding faces at the corners, which flicker.
MeshData hedges() {
    const float a = kHedgeInner, b = kHedgeInner + kHedgeDepth, top = kGround + kHedgeHeight;
    MeshData mesh;
    mesh.append(Shapes::box({-b, kGround, a}, {b, top, b}, kHedgeUv));
    mesh.append(Shapes::box({-b, kGround, -b}, {b, top, -a}, kHedgeUv));
    mesh.append(Shapes::box({a, kGround, -a}, {b, top, a}, kHedgeUv));
    mesh.append(Shapes::box({-b, kGround, -a}, {-a, top, a}, kHedgeUv));
    return mesh;
}

// The walls of a house, with window bays and storeys lined up on its corners.
MeshData houseWalls(glm::vec3 min, glm::vec3 max) {
    MeshData mesh = Shapes::box(min, max, 1.0f);
    // The box is made with one texture unit per model unit, then scaled separately across and up.
    // A front 60 wide and 24 high thus gets 6 bays and 2 storeys.
    return mesh.scaleUv({1.0f / kBayWidth, 1.0f / kStorey});
}

// The triangular gable ends of a roof whose ridge runs along x at `ridge` above the eaves.
MeshData gables(glm::vec3 min, glm::vec3 max, float ridge) {
    MeshData mesh;
    float midZ = 0.5f * (min.z + max.z);
    for (float x : {min.x, max.x}) {
        // The exact comparison is sound because x is a copy of min.x or max.x.
        float facing = x == min.x ? -1.0f : 1.0f;
        glm::vec3 n(facing, 0.0f, 0.0f);
        // Indices count from the start of the mesh, so the base is taken before this gable's
        // vertices are added; the second gable starts at 3.
        unsigned base = static_cast<unsigned>(mesh.vertices.size());
        // Texture coordinates use the same divisors as the walls, so the pattern keeps its scale
        // above the eaves.
        mesh.vertices.push_back({{x, max.y, min.z}, n, {min.z / kBayWidth, max.y / kStorey}});
        mesh.vertices.push_back({{x, max.y, max.z}, n, {max.z / kBayWidth, max.y / kStorey}});
        mesh.vertices.push_back(
            {{x, max.y + ridge, midZ}, n, {midZ / kBayWidth, (max.y + ridge) / kStorey}});
        mesh.addTriangle(base, base + 1, base + 2);
    }
    return mesh;
}

// Two roof slopes meeting at the ridge, overhanging the walls a little.
MeshData roof(glm::vec3 min, glm::vec3 max, float ridge) {
    const float overhang = 1.0f;
    float midZ = 0.5f * (min.z + max.z);
    float x0 = min.x - overhang, x1 = max.x + overhang;
    // Carries the slope on past the wall, so the roof still passes through the wall's top edge.
    // With a ridge of 10 over a half depth of 12.5, an overhang of 1 drops the eave by 0.8. The
    // house must have some depth, or this divides by zero.
    float drop = ridge * overhang / (midZ - min.z);
    MeshData mesh;
    glm::vec3 frontEave(x0, max.y - drop, max.z + overhang),
        backEave(x1, max.y - drop, min.z - overhang);
    glm::vec3 ridgeFront(x0, max.y + ridge, midZ), ridgeBack(x1, max.y + ridge, midZ);
    mesh.append(Shapes::quad(frontEave, {x1 - x0, 0, 0}, ridgeFront - frontEave, kRoofUv, 2, 2));
    // Starts from the opposite end and runs towards -x, so that this slope faces up and backwards
    // just as the other faces up and forwards.
    mesh.append(Shapes::quad(backEave, {x0 - x1, 0, 0}, ridgeBack - backEave, kRoofUv, 2, 2));
    return mesh;
}

// A box for the walls plus its roof, given before the turn. The ridge height is measured from
// max.y, the top of the walls.
struct House {
    glm::vec3 min;
    glm::vec3 max;
    float ridge;
    float turn; // degrees about the vertical axis through the origin
};

// Widths are multiples of kBayWidth and wall heights multiples of kStorey, so the fronts hold
// whole windows and floors. A turn of 90 carries a house from +z to +x, 180 to -z and -90 to -x;
// an entry's x range is turned with it, so check for overlap after turning.
const House kHouses[] = {
    {{-30.0f, kGround, 95.0f}, {30.0f, kGround + 24.0f, 120.0f}, 10.0f, 0.0f},
    {{-25.0f, kGround, 100.0f}, {35.0f, kGround + 24.0f, 125.0f}, 10.0f, 180.0f},
    {{-20.0f, kGround, 92.0f}, {20.0f, kGround + 12.0f, 108.0f}, 6.0f, 90.0f},
    {{-35.0f, kGround, 105.0f}, {25.0f, kGround + 36.0f, 130.0f}, 12.0f, -90.0f},
    {{55.0f, kGround, 110.0f}, {95.0f, kGround + 12.0f, 126.0f}, 6.0f, 0.0f},
    {{50.0f, kGround, 115.0f}, {90.0f, kGround + 24.0f, 135.0f}, 8.0f, 180.0f},
};

// A round tree: a trunk with a ball of hedge leaves on top.
void addTree(ObjModel& model, glm::vec3 foot, float size) {
    // All proportions follow `size`. The trunk ends at 1.6 times it and the crown begins at 1.35
    // times it, so the trunk always reaches into the leaves: for size 5, the trunk is 8 high and
    // the crown spans 6.75 to 15.25.
    glm::mat4 place = Shapes::at(foot);
    MeshData trunk = Shapes::cylinder(0.5f * size / 6.0f, 0.0f, 1.6f * size, 8);
    model.addPart("trees", "bark", trunk.transform(place));
    MeshData crown = Shapes::ellipsoid(glm::vec3(size, size * 0.85f, size), 16, 12);
    model.addPart("trees", "hedge",
                  crown.transform(glm::translate(place, glm::vec3(0.0f, 2.2f * size, 0.0f)))
                      .scaleUv({4.0f, 3.0f}));
}

} // namespace

void EnvironmentModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/environment/pool");
    TexturePair grass = NatureTextures::grass();
    TexturePair hedge = NatureTextures::hedge();
    TexturePair front = BuildingTextures::houseFront();
    TexturePair tiles = BuildingTextures::roofTiles();
    folder.saveImage("grass.png", grass.colour);
    folder.saveImage("grassNormal.png", grass.normal);
    folder.saveImage("hedge.png", hedge.colour);
    folder.saveImage("hedgeNormal.png", hedge.normal);
    folder.saveImage("houseFront.png", front.colour);
    folder.saveImage("houseFrontNormal.png", front.normal);
    folder.saveImage("roofTiles.png", tiles.colour);
    folder.saveImage("roofTilesNormal.png", tiles.normal);
    folder.saveImage("treeBark.png", BasicTextures::solid({0.4f, 0.3f, 0.2f}, 0.12f, 64, 191));
    folder.saveImage("flatNormal.png", NormalMap::flat());
    folder.saveImage("matteSpecular.png", BasicTextures::level(0.08f));
    folder.saveImage("glossSpecular.png", BasicTextures::level(0.35f));

    ObjModel model;
    model.addMaterial({"grass", glm::vec3(0.3f, 0.5f, 0.15f), glm::vec3(0.08f), 8.0f, "grass.png",
                       "matteSpecular.png", "grassNormal.png"});
    model.addMaterial({"hedge", glm::vec3(0.15f, 0.35f, 0.1f), glm::vec3(0.08f), 8.0f, "hedge.png",
                       "matteSpecular.png", "hedgeNormal.png"});
    model.addMaterial({"houseFront", glm::vec3(0.93f, 0.85f, 0.7f), glm::vec3(0.35f), 20.0f,
                       "houseFront.png", "glossSpecular.png", "houseFrontNormal.png"});
    model.addMaterial({"roofTiles", glm::vec3(0.72f, 0.32f, 0.18f), glm::vec3(0.08f), 8.0f,
                       "roofTiles.png", "matteSpecular.png", "roofTilesNormal.png"});
    model.addMaterial({"bark", glm::vec3(0.4f, 0.3f, 0.2f), glm::vec3(0.08f), 8.0f, "treeBark.png",
                       "matteSpecular.png", "flatNormal.png"});
    model.addPart("lawn", "grass", lawn());
    model.addPart("hedges", "hedge", hedges());
    for (const House& house : kHouses) {
        // Walls, gables and roof share this one matrix, which keeps them together. It turns about
        // the origin, not the house's own centre, and so moves the house as well.
        glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(house.turn), glm::vec3(0, 1, 0));
        model.addPart("houses", "houseFront", houseWalls(house.min, house.max).transform(turn));
        model.addPart("houses", "houseFront",
                      gables(house.min, house.max, house.ridge).transform(turn));
        model.addPart("roofs", "roofTiles",
                      roof(house.min, house.max, house.ridge).transform(turn));
    }
    // Each tree stands far enough out for its crown to clear the hedges, whose outer faces are at
    // 73. The order matters too, since the index decides the size.
    const glm::vec3 trees[] = {{-85.0f, kGround, -60.0f}, {-90.0f, kGround, 40.0f},
                               {88.0f, kGround, -45.0f},  {84.0f, kGround, 70.0f},
                               {-45.0f, kGround, 82.0f},  {40.0f, kGround, -84.0f},
                               {-70.0f, kGround, -90.0f}, {100.0f, kGround, 45.0f}};
    for (size_t i = 0; i < sizeof(trees) / sizeof(trees[0]); ++i) {
        // Sizes cycle through 5, 6.5 and 8.
        addTree(model, trees[i], 5.0f + 1.5f * static_cast<float>(i % 3));
    }
    folder.saveModel(model, "environment");
}

} // namespace assets
