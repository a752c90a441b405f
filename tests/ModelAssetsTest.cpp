#include "ImportedModel.h"

#include <FreeImage.h>
#include <assimp/material.h>
#include <assimp/scene.h>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// Every model the game loads, by the path it loads it from.
const char* const kModels[] = {
    "Models//environment//pool//pool.obj",
    "Models//environment//pool//environment.obj",
    "Models//environment//palm//palm.obj",
    "Models//environment//water//water.obj",
    "Models//cat//body.obj",
    "Models//cat//tail.obj",
    "Models//path//ball//rainbowBall.obj",
    "Models//path//ball//polkaDotBall.obj",
    "Models//path//lifePreserver//lifePreserver.obj",
    "Models//path//duck//duckBody.obj",
    "Models//path//duck//duckHead.obj",
    "Models//mouse//mouse.obj",
    "Models//mouse//marking.obj",
    "Models//bonus//heart//heart.obj",
    "Models//bonus//clock//clock.obj",
    "Models//environment//deckchair//deckchair.obj",
    "Models//environment//table//table.obj",
    "Models//environment//table//umbrella.obj",
};

// Models drawn with a normal-mapping program: every material needs a normal map.
bool normalMapped(const std::string& path) {
    return path.find("environment.obj") != std::string::npos ||
           path.find("//cat//") != std::string::npos ||
           path.find("mouse.obj") != std::string::npos ||
           path.find("marking.obj") != std::string::npos;
}

// A test name from a model path: its folder and file name, e.g. "duck_duckHead".
std::string nameOf(const std::string& path) {
    std::string stem = path.substr(0, path.rfind('.'));
    size_t file = stem.rfind('/');
    size_t folder = stem.rfind('/', stem.rfind('/', file - 1) - 1);
    std::string name = stem.substr(folder + 1);
    std::string out;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += c;
        } else if (out.empty() || out.back() != '_') {
            out += '_';
        }
    }
    return out;
}

bool powerOfTwo(unsigned n) {
    return n != 0 && (n & (n - 1)) == 0;
}

class ModelFileTest : public ::testing::TestWithParam<const char*> {};

// Imports with the game's flags, and every mesh carries what the game's vertex loop reads.
TEST_P(ModelFileTest, ImportsWithNormalsUvsAndTangents) {
    ImportedModel model(GetParam());
    ASSERT_NE(model.scene, nullptr) << model.error;
    ASSERT_GT(model.scene->mNumMeshes, 0u);
    for (unsigned m = 0; m < model.scene->mNumMeshes; ++m) {
        const aiMesh* mesh = model.scene->mMeshes[m];
        SCOPED_TRACE(mesh->mName.C_Str());
        ASSERT_TRUE(mesh->HasNormals());
        ASSERT_TRUE(mesh->HasTextureCoords(0));
        ASSERT_TRUE(mesh->HasTangentsAndBitangents());
        EXPECT_EQ(mesh->mPrimitiveTypes, static_cast<unsigned>(aiPrimitiveType_TRIANGLE));
        for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
            const aiVector3D& n = mesh->mNormals[i];
            const aiVector3D& t = mesh->mTangents[i];
            ASSERT_NEAR(n.Length(), 1.0f, 0.01f) << "vertex " << i;
            ASSERT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z))
                << "vertex " << i;
        }
    }
}

// Every texture a material names exists beside the model, loads with FreeImage and has a
// power-of-two size up to 512; every material has a diffuse map, and the models drawn
// with normal mapping have a normal map in the height slot on every material.
TEST_P(ModelFileTest, MaterialTexturesLoad) {
    ImportedModel model(GetParam());
    ASSERT_NE(model.scene, nullptr) << model.error;
    for (unsigned m = 0; m < model.scene->mNumMaterials; ++m) {
        const aiMaterial* material = model.scene->mMaterials[m];
        aiString name;
        material->Get(AI_MATKEY_NAME, name);
        if (std::string(name.C_Str()) == AI_DEFAULT_MATERIAL_NAME) {
            continue;
        }
        SCOPED_TRACE(name.C_Str());
        EXPECT_EQ(aiGetMaterialTextureCount(material, aiTextureType_DIFFUSE), 1u);
        if (normalMapped(GetParam())) {
            EXPECT_EQ(aiGetMaterialTextureCount(material, aiTextureType_HEIGHT), 1u);
        }
        unsigned total = 0;
        for (aiTextureType type :
             {aiTextureType_DIFFUSE, aiTextureType_SPECULAR, aiTextureType_HEIGHT}) {
            for (unsigned i = 0; i < aiGetMaterialTextureCount(material, type); ++i) {
                ++total;
                aiString texture;
                ASSERT_EQ(aiGetMaterialTexture(material, type, i, &texture), AI_SUCCESS);
                std::string file = model.directory + "/" + texture.C_Str();
                SCOPED_TRACE(file);
                ASSERT_TRUE(std::filesystem::exists(file));
                FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.c_str(), 0);
                ASSERT_TRUE(format == FIF_PNG || format == FIF_TARGA);
                FIBITMAP* bitmap = FreeImage_Load(format, file.c_str(), 0);
                ASSERT_NE(bitmap, nullptr);
                unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
                EXPECT_TRUE(powerOfTwo(w) && powerOfTwo(h) && w <= 512 && h <= 512)
                    << w << "x" << h;
                EXPECT_GE(FreeImage_GetBPP(bitmap), 24u);
                FreeImage_Unload(bitmap);
            }
        }
        // A mesh binds its textures to units 0 up; the fourth would cover the shadow map.
        EXPECT_LE(total, 3u);
    }
}

// Triangles are wound counter-clockwise seen from the side their normals point to, so
// back-face culling keeps what the lighting lights.
TEST_P(ModelFileTest, WindingAgreesWithNormals) {
    ImportedModel model(GetParam());
    ASSERT_NE(model.scene, nullptr) << model.error;
    for (unsigned m = 0; m < model.scene->mNumMeshes; ++m) {
        const aiMesh* mesh = model.scene->mMeshes[m];
        SCOPED_TRACE(mesh->mName.C_Str());
        unsigned against = 0;
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            const unsigned* i = mesh->mFaces[f].mIndices;
            aiVector3D a = mesh->mVertices[i[0]], b = mesh->mVertices[i[1]],
                       c = mesh->mVertices[i[2]];
            aiVector3D faceNormal = (b - a) ^ (c - a);
            aiVector3D normals = mesh->mNormals[i[0]] + mesh->mNormals[i[1]] + mesh->mNormals[i[2]];
            if (faceNormal * normals < 0.0f) {
                ++against;
            }
        }
        EXPECT_LE(against, mesh->mNumFaces / 100) << against << " of " << mesh->mNumFaces;
    }
}

INSTANTIATE_TEST_SUITE_P(AllModels, ModelFileTest, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return nameOf(info.param); });

// Expected extents of a model in its own frame; NAN where the model is free.
struct Extent {
    const char* path;
    float bottom; // lowest y
    float top;    // highest y
    float reach;  // largest horizontal distance of any vertex from the y axis
    float tolerance;
};

const Extent kExtents[] = {
    // Spheres of radius 1 about the origin (scaled 2.5 and 1.5 by the game).
    {"Models//path//ball//rainbowBall.obj", -1.0f, 1.0f, 1.0f, 0.01f},
    {"Models//path//ball//polkaDotBall.obj", -1.0f, 1.0f, 1.0f, 0.01f},
    // A flat ring: top 0.25 (world 0.5 at scale 2), outer radius 1 (world 2).
    {"Models//path//lifePreserver//lifePreserver.obj", -0.25f, 0.25f, 1.0f, 0.01f},
    // Duck body top 0.5 (world 2.5 at scale 5); head crown 0.5 above its origin (world 7).
    {"Models//path//duck//duckBody.obj", NAN, 0.5f, 0.65f, 0.03f},
    {"Models//path//duck//duckHead.obj", NAN, 0.5f, NAN, 0.01f},
    // Cat standing on y = 0.
    {"Models//cat//body.obj", 0.0f, NAN, 0.6f, 0.1f},
    // Mouse feet 0.4 below its origin (0.2 world units at scale 0.5).
    {"Models//mouse//mouse.obj", -0.4f, NAN, NAN, 0.01f},
    // Heart one world unit tall at scale 1.5, tip at the platform 0.5 below its origin.
    {"Models//bonus//heart//heart.obj", -1.0f / 3.0f, 1.0f / 3.0f, NAN, 0.01f},
    // Clock in world units, on its feet, about one unit tall.
    {"Models//bonus//clock//clock.obj", 0.0f, 1.0f, 0.4f, 0.1f},
    // Furniture: legs on the deck (world 1.5), the parasol's peak at world 20.
    {"Models//environment//deckchair//deckchair.obj", 0.125f, NAN, 0.7f, 0.05f},
    {"Models//environment//table//table.obj", -1.125f, 0.075f, NAN, 0.01f},
    {"Models//environment//table//umbrella.obj", 0.125f, 4.75f, 1.5f, 0.1f},
    // Palms about 30 units tall.
    {"Models//environment//palm//palm.obj", NAN, 30.0f, NAN, 2.0f},
    // Water: the square -1..1 at y 0.
    {"Models//environment//water//water.obj", 0.0f, 0.0f, std::sqrt(2.0f), 0.001f},
};

class ModelExtentTest : public ::testing::TestWithParam<Extent> {};

TEST_P(ModelExtentTest, FitsTheGamesNumbers) {
    const Extent& e = GetParam();
    ImportedModel model(e.path);
    ASSERT_NE(model.scene, nullptr) << model.error;
    glm::vec3 low = model.boundsMin(), high = model.boundsMax();
    if (!std::isnan(e.bottom)) {
        EXPECT_NEAR(low.y, e.bottom, e.tolerance);
    }
    if (!std::isnan(e.top)) {
        EXPECT_NEAR(high.y, e.top, e.tolerance);
    }
    if (!std::isnan(e.reach)) {
        float reach = 0.0f;
        for (unsigned m = 0; m < model.scene->mNumMeshes; ++m) {
            const aiMesh* mesh = model.scene->mMeshes[m];
            for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
                reach = std::max(reach, std::hypot(mesh->mVertices[i].x, mesh->mVertices[i].z));
            }
        }
        EXPECT_NEAR(reach, e.reach, e.tolerance);
    }
}

void PrintTo(const Extent& e, std::ostream* out) {
    *out << e.path;
}

INSTANTIATE_TEST_SUITE_P(KeySizes, ModelExtentTest, ::testing::ValuesIn(kExtents),
                         [](const auto& info) { return nameOf(info.param.path); });

// The surface a vertical line meets first from above, where the hero stands or a pickup
// sits: (x, z) in the model's frame, expected height in the model's frame.
struct Surface {
    const char* path;
    float x;
    float z;
    float height;
    float tolerance;
};

const Surface kSurfaces[] = {
    // The deck chair's cushion at world 3.0 (origin at world 1, scale 4).
    {"Models//environment//deckchair//deckchair.obj", 0.0f, 0.2f, 0.5f, 0.005f},
    // The table top at world 6.3 (origin at world 6, scale 4).
    {"Models//environment//table//table.obj", 0.2f, 0.1f, 0.075f, 0.002f},
    // Pool (raised by 2): the deck at world 1.5 beyond 24, the floor under the water.
    {"Models//environment//pool//pool.obj", 30.0f, 0.0f, -0.5f, 0.001f},
    {"Models//environment//pool//pool.obj", -10.0f, 50.0f, -0.5f, 0.001f},
    {"Models//environment//pool//pool.obj", 5.0f, 5.0f, -6.0f, 0.05f},
    // The garden continues at the deck's height beyond the deck.
    {"Models//environment//pool//environment.obj", 65.0f, 0.0f, -0.5f, 0.001f},
    {"Models//environment//pool//environment.obj", -20.0f, -200.0f, -0.5f, 0.001f},
    // The water surface.
    {"Models//environment//water//water.obj", 0.3f, -0.7f, 0.0f, 0.001f},
    // The duck's back and the mouse's perch on the duck's head, 0.2 towards the beak.
    {"Models//path//duck//duckBody.obj", 0.0f, 0.0f, 0.5f, 0.03f},
    {"Models//path//duck//duckHead.obj", 0.2f, 0.0f, 0.48f, 0.03f},
};

class ModelSurfaceTest : public ::testing::TestWithParam<Surface> {};

TEST_P(ModelSurfaceTest, StandsWhereTheGameExpects) {
    const Surface& s = GetParam();
    ImportedModel model(s.path);
    ASSERT_NE(model.scene, nullptr) << model.error;
    EXPECT_NEAR(model.surfaceHeight(s.x, s.z), s.height, s.tolerance);
}

void PrintTo(const Surface& s, std::ostream* out) {
    *out << s.path << " at " << s.x << ", " << s.z;
}

INSTANTIATE_TEST_SUITE_P(Tops, ModelSurfaceTest, ::testing::ValuesIn(kSurfaces),
                         [](const auto& info) {
                             return nameOf(info.param.path) + "_" + std::to_string(info.index);
                         });

// Closed shapes enclose a positive volume with their winding, so their normals point out
// (a shape built inside out would show its inner side and light wrongly).
TEST(ClosedModelTest, NormalsPointOutwards) {
    const char* const closed[] = {"Models//path//ball//rainbowBall.obj",
                                  "Models//path//ball//polkaDotBall.obj",
                                  "Models//path//lifePreserver//lifePreserver.obj",
                                  "Models//path//duck//duckBody.obj",
                                  "Models//path//duck//duckHead.obj",
                                  "Models//bonus//heart//heart.obj",
                                  "Models//bonus//clock//clock.obj",
                                  "Models//mouse//mouse.obj",
                                  "Models//cat//body.obj",
                                  "Models//cat//tail.obj"};
    for (const char* path : closed) {
        ImportedModel model(path);
        ASSERT_NE(model.scene, nullptr) << model.error;
        for (unsigned m = 0; m < model.scene->mNumMeshes; ++m) {
            const aiMesh* mesh = model.scene->mMeshes[m];
            double volume = 0.0;
            for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
                const unsigned* i = mesh->mFaces[f].mIndices;
                aiVector3D a = mesh->mVertices[i[0]], b = mesh->mVertices[i[1]],
                           c = mesh->mVertices[i[2]];
                volume += a * (b ^ c) / 6.0f;
            }
            EXPECT_GT(volume, 0.0) << path << ", " << mesh->mName.C_Str();
        }
    }
}

// The cat faces +Z about one unit long; its tail leaves the rump and curls up behind.
TEST(CatModelTest, FacesForwardWithTailBehind) {
    ImportedModel body("Models//cat//body.obj");
    ImportedModel tail("Models//cat//tail.obj");
    ASSERT_NE(body.scene, nullptr) << body.error;
    ASSERT_NE(tail.scene, nullptr) << tail.error;
    glm::vec3 low = body.boundsMin(), high = body.boundsMax();
    EXPECT_NEAR(high.z - low.z, 1.0f, 0.15f);
    EXPECT_GT(high.z, -low.z) << "the head should be on the +Z side";
    glm::vec3 tailLow = tail.boundsMin(), tailHigh = tail.boundsMax();
    EXPECT_LT(tailHigh.z, low.z + 0.2f) << "the tail should start at the rump";
    EXPECT_LT(tailLow.z, low.z) << "the tail should reach out behind the body";
    EXPECT_GT(tailHigh.y, high.y - 0.1f) << "the tail should curl up";
}

// The duck's head reaches down into its body, so the two files join into one bird.
TEST(DuckModelTest, NeckReachesIntoTheBody) {
    // The game puts the head 4.5 above and 1 ahead of the body at scale 5.
    const glm::vec3 headInBody(0.2f, 0.9f, -0.02f);
    ImportedModel body("Models//path//duck//duckBody.obj");
    ImportedModel head("Models//path//duck//duckHead.obj");
    ASSERT_NE(body.scene, nullptr) << body.error;
    ASSERT_NE(head.scene, nullptr) << head.error;
    float neckBottom = head.boundsMin().y + headInBody.y;
    float bodyTop = body.surfaceHeight(headInBody.x, headInBody.z);
    EXPECT_LT(neckBottom, bodyTop - 0.05f);
}

// The palm's trunk is slender (radius about 0.5) where the hero might touch it.
TEST(PalmModelTest, TrunkIsSlender) {
    ImportedModel palm("Models//environment//palm//palm.obj");
    ASSERT_NE(palm.scene, nullptr) << palm.error;
    glm::vec3 low, high;
    palm.boundsBelow(15.0f, low, high);
    EXPECT_LE(std::max(-low.x, high.x - 1.0f), 0.9f);
    EXPECT_LE(std::max(-low.z, high.z), 0.9f);
    EXPECT_GE(high.z, 0.35f);
}

// The garden reaches out to about 100 units in every direction so no void shows.
TEST(EnvironmentModelTest, FillsTheView) {
    ImportedModel garden("Models//environment//pool//environment.obj");
    ASSERT_NE(garden.scene, nullptr) << garden.error;
    glm::vec3 low = garden.boundsMin(), high = garden.boundsMax();
    for (float extent : {-low.x, high.x, -low.z, high.z}) {
        EXPECT_GE(extent, 100.0f);
    }
    EXPECT_GE(high.y, 20.0f) << "houses should rise above the hedge";
}

} // namespace
