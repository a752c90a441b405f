/*
 * Builds a square basin centred on the origin: tiled floor, lanes and walls, the deck around them,
 * the stone lip and a ladder at the -Z wall. The helpers share the edge and height constants,
 * which is what makes the separate pieces meet. generate saves the textures, then registers the
 * materials that name them and adds each piece under its material. No water surface is made here;
 * kWater only places the ladder.
 */
#include "PoolModel.h"

#include "BasicTextures.h"
#include "Curve.h"
#include "ModelFolder.h"
#include "ObjModel.h"
#include "PoolTextures.h"
#include "Shapes.h"

namespace assets {

namespace {

constexpr float kPoolEdge = 24.0f; // inner face of the basin walls
constexpr float kPoolDeck = -0.5f; // deck surface
constexpr float kWater = -2.0f;    // water line
constexpr float kFloor = -6.0f;    // basin floor
// The garden's lawn begins at this distance and at the deck's height, so both places have to
// agree.
constexpr float kDeckEnd = 60.0f;
// Tiles: the floor texture spans 12 units (8 tiles), the wall texture 12 across, 6 up.
constexpr float kTileUv = 1.0f / 12.0f;
constexpr float kWallUvUp = 1.0f / 6.0f;
constexpr float kDeckUv = 1.0f / 16.0f;
constexpr float kCopingRadius = 0.28f;

// Each quad is given by a corner and two edges whose cross product points into the basin; swapping
// the edges would point it outwards. The quads get a texture factor of 1, as across and up need
// different ones, which scaleUv applies at the end.
MeshData walls() {
    float h = kPoolDeck - kFloor;
    MeshData mesh;
    mesh.append(Shapes::quad({kPoolEdge, kFloor, kPoolEdge}, {-2 * kPoolEdge, 0, 0}, {0, h, 0},
                             1.0f, 8, 2));
    mesh.append(Shapes::quad({-kPoolEdge, kFloor, -kPoolEdge}, {2 * kPoolEdge, 0, 0}, {0, h, 0},
                             1.0f, 8, 2));
    mesh.append(Shapes::quad({kPoolEdge, kFloor, -kPoolEdge}, {0, 0, 2 * kPoolEdge}, {0, h, 0},
                             1.0f, 8, 2));
    mesh.append(Shapes::quad({-kPoolEdge, kFloor, kPoolEdge}, {0, 0, -2 * kPoolEdge}, {0, h, 0},
                             1.0f, 8, 2));
    return mesh.scaleUv({kTileUv, kWallUvUp});
}

MeshData floor() {
    return Shapes::quad({-kPoolEdge, kFloor, kPoolEdge}, {2 * kPoolEdge, 0, 0},
                        {0, 0, -2 * kPoolEdge}, kTileUv, 8, 8);
}

// Dark swimming lanes on the floor, each with a cross bar at both ends.
MeshData lanes() {
    MeshData mesh;
    // The lane lies 0.01 over the floor and its cross bars another 0.001 over the lane, so
    // overlapping faces do not share a plane and flicker. Even the smaller step survives the five
    // decimals ObjModel writes. Lanes reach from z = -19 to 19, 5 short of the walls.
    const float y = kFloor + 0.01f, half = 0.4f, length = 19.0f;
    for (float x : {-12.0f, 0.0f, 12.0f}) {
        mesh.append(
            Shapes::quad({x - half, y, length}, {2 * half, 0, 0}, {0, 0, -2 * length}, kTileUv));
        for (float z : {length, -length}) {
            mesh.append(Shapes::quad({x - 1.5f, y + 0.001f, z + half}, {3.0f, 0, 0},
                                     {0, 0, -2 * half}, kTileUv));
        }
    }
    return mesh;
}

MeshData deck() {
    // The band is 36 wide. Two strips take the full width from -60 to 60 beyond z = 24 and z =
    // -24, and two side strips fill just the 48 units between them, so nothing overlaps at the
    // corners.
    float band = kDeckEnd - kPoolEdge;
    MeshData mesh;
    mesh.append(Shapes::quad({-kDeckEnd, kPoolDeck, kDeckEnd}, {2 * kDeckEnd, 0, 0}, {0, 0, -band},
                             kDeckUv, 8, 3));
    mesh.append(Shapes::quad({-kDeckEnd, kPoolDeck, -kPoolEdge}, {2 * kDeckEnd, 0, 0},
                             {0, 0, -band}, kDeckUv, 8, 3));
    mesh.append(Shapes::quad({kPoolEdge, kPoolDeck, kPoolEdge}, {band, 0, 0},
                             {0, 0, -2 * kPoolEdge}, kDeckUv, 3, 4));
    mesh.append(Shapes::quad({-kDeckEnd, kPoolDeck, kPoolEdge}, {band, 0, 0},
                             {0, 0, -2 * kPoolEdge}, kDeckUv, 3, 4));
    return mesh;
}

// A rounded stone lip along the four edges, half over the water.
MeshData coping() {
    MeshData mesh;
    // The centre lines run along the wall faces and go one radius past each corner, to 24.28, so
    // crossing tubes fill the outer corner. With the centre at -0.6 the lip's top is at -0.32,
    // 0.18 above the deck.
    const float y = kPoolDeck - 0.1f, reach = kPoolEdge + kCopingRadius;
    glm::vec3 corners[4] = {{-reach, y, kPoolEdge},
                            {reach, y, kPoolEdge},
                            {reach, y, -kPoolEdge},
                            {-reach, y, -kPoolEdge}};
    glm::vec3 sides[4] = {{-kPoolEdge, y, -reach},
                          {-kPoolEdge, y, reach},
                          {kPoolEdge, y, reach},
                          {kPoolEdge, y, -reach}};
    for (int i = 0; i < 2; ++i) {
        glm::vec3 a = corners[2 * i], b = corners[2 * i + 1];
        mesh.append(Shapes::tube([=](float t) { return glm::mix(a, b, t); },
                                 [](float) { return kCopingRadius; }, 12, 4));
        glm::vec3 c = sides[2 * i], d = sides[2 * i + 1];
        mesh.append(Shapes::tube([=](float t) { return glm::mix(c, d, t); },
                                 [](float) { return kCopingRadius; }, 12, 4));
    }
    return mesh.scaleUv({1.0f, 12.0f});
}

// Two steel handrails bent over the south wall, with steps between them.
MeshData ladderRails() {
    MeshData mesh;
    for (float x : {11.4f, 12.6f}) {
        // The points lead from the deck, 1.3 behind the edge, up and over the lip and then down in
        // front of the wall, ending 0.6 above the floor.
        Curve rail({{x, kPoolDeck, -kPoolEdge - 1.3f},
                    {x, kPoolDeck + 1.3f, -kPoolEdge - 1.2f},
                    {x, kPoolDeck + 1.6f, -kPoolEdge - 0.5f},
                    {x, kPoolDeck + 1.0f, -kPoolEdge + 0.3f},
                    {x, kWater - 1.0f, -kPoolEdge + 0.45f},
                    {x, kFloor + 0.6f, -kPoolEdge + 0.3f}});
        mesh.append(Shapes::tube([&rail](float t) { return rail.point(t); },
                                 [](float) { return 0.07f; }, 8, 24));
    }
    return mesh;
}

MeshData ladderSteps() {
    MeshData mesh;
    for (int i = 0; i < 3; ++i) {
        // The tops lie at -2.6, -3.6 and -4.6, all under the water line, and the ends reach the
        // rails' centre lines at x = 11.4 and 12.6, so no gap shows.
        float y = kWater - 0.6f - 1.0f * i;
        mesh.append(Shapes::box({11.4f, y - 0.06f, -kPoolEdge + 0.05f},
                                {12.6f, y, -kPoolEdge + 0.5f}, 1.0f));
    }
    return mesh;
}

} // namespace

void PoolModel::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/environment/pool");
    folder.saveImage("poolTiles.png", PoolTextures::tiles({0.55f, 0.82f, 0.92f}));
    // One specular image serves the floor, lane and wall materials.
    folder.saveImage("poolTilesSpecular.png", PoolTextures::tiles(glm::vec3(1.0f), true));
    folder.saveImage("laneTiles.png", PoolTextures::tiles({0.06f, 0.18f, 0.5f}));
    folder.saveImage("wallTiles.png", PoolTextures::wallTiles());
    folder.saveImage("deckStone.png", PoolTextures::deckStone());
    folder.saveImage("deckSpecular.png", BasicTextures::level(0.15f));
    folder.saveImage("coping.png", BasicTextures::solid({0.93f, 0.91f, 0.86f}, 0.06f, 64, 181));
    folder.saveImage("steel.png", BasicTextures::solid({0.8f, 0.82f, 0.85f}, 0.03f, 16, 182));
    folder.saveImage("steelSpecular.png", BasicTextures::level(0.95f));

    ObjModel model;
    model.addMaterial({"poolTiles", glm::vec3(0.55f, 0.82f, 0.92f), glm::vec3(0.6f), 60.0f,
                       "poolTiles.png", "poolTilesSpecular.png", ""});
    model.addMaterial({"laneTiles", glm::vec3(0.06f, 0.18f, 0.5f), glm::vec3(0.6f), 60.0f,
                       "laneTiles.png", "poolTilesSpecular.png", ""});
    model.addMaterial({"wallTiles", glm::vec3(0.4f, 0.6f, 0.8f), glm::vec3(0.6f), 60.0f,
                       "wallTiles.png", "poolTilesSpecular.png", ""});
    model.addMaterial({"deckStone", glm::vec3(0.86f, 0.79f, 0.66f), glm::vec3(0.15f), 10.0f,
                       "deckStone.png", "deckSpecular.png", ""});
    model.addMaterial({"coping", glm::vec3(0.93f, 0.91f, 0.86f), glm::vec3(0.3f), 20.0f,
                       "coping.png", "deckSpecular.png", ""});
    model.addMaterial({"steel", glm::vec3(0.8f, 0.82f, 0.85f), glm::vec3(0.95f), 90.0f, "steel.png",
                       "steelSpecular.png", ""});
    model.addPart("floor", "poolTiles", floor());
    model.addPart("lanes", "laneTiles", lanes());
    model.addPart("walls", "wallTiles", walls());
    model.addPart("deck", "deckStone", deck());
    model.addPart("coping", "coping", coping());
    model.addPart("ladder", "steel", ladderRails());
    // Same part and material as the rails, so addPart joins both meshes into one.
    model.addPart("ladder", "steel", ladderSteps());
    folder.saveModel(model, "pool");
}

} // namespace assets
