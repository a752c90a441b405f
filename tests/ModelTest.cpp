/*
 * Writes small OBJ files, material libraries and PNG images into a temporary folder, loads them,
 * and checks the resulting mesh data, GL texture state, printed messages and exit codes. The
 * fixture holds the GL context, the folder, a shader program and the loaded models, and changes
 * into the folder so that model paths are relative to it. The death tests repeat that set-up in
 * the child process, because a failed import ends the process, while the tests of importModelScene
 * create no GL context. An ImportCache alive during a load lets later loads of the same path share
 * data; without one, each load reads its files anew. Many checks go through the current texture
 * binding, active unit or program, so the order of GL calls inside a test matters.
 */
#include "render/Model.h"
#include "render/ImageFile.h"
#include "render/ImportCache.h"
#include "render/ModelFile.h"
#include "render/ObjectType.h"
#include "render/TextureUnits.h"

#include "GlTestContext.h"
#include "SceneFixture.h"
#include "TempDir.h"
#include "platform/GlHeaders.h"

#include <assimp/Importer.hpp>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using orvel::scene::Model;

namespace {

// Pixels are packed as red, green, blue, alpha from the highest byte down: 0xFF0000FF is red 255,
// green 0, blue 0, alpha 255. Both colours are opaque, which matters where a test depends on the
// alpha channel.
const unsigned int kRed = 0xFF0000FF;
const unsigned int kBlue = 0x0000FFFF;

// Two triangles in objects "A" (material m1, x < 0) and "B" (material m2, x > 0).
const char* const kTwoObjects = "mtllib fixture.mtl\n"
                                "v -2 0 0\nv -1 0 0\nv -2 1 0\n"
                                "v 1 0 0\nv 2 0 0\nv 1 1 0\n"
                                "vt 0 0\nvt 1 0\nvt 0 1\n"
                                "vn 0 0 1\n"
                                "o A\nusemtl m1\nf 1/1/1 2/2/1 3/3/1\n"
                                "o B\nusemtl m2\nf 4/1/1 5/2/1 6/3/1\n";

// A folder holding the model files of one test, with the fixture program built in a GL
// context and the folder as working directory.
class ModelTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared below, not in the order of this list.
    // The context comes first because compiling the program needs a current one, the folder next
    // because buildProgram is given it, and the change of directory last.
    ModelTest()
        : context(8, 8), shader(fixture::buildProgram(folder, "model", fixture::kModelVertex,
                                                      fixture::kModelFragment)),
          cwd(folder.path) {}

    // Loads a model with an identity transform and the fixture's program. The fixture owns the
    // result: the vector may move its pointers as it grows, but the model stays where it is, so
    // the returned pointer holds until the test ends.
    Model* load(const char* path) {
        models.emplace_back(new Model(glm::mat4(1.0f), Solid, shader.get(), path));
        return models.back().get();
    }

    GlTestContext context;
    TempDir folder;
    std::unique_ptr<Shader> shader;
    fixture::WorkingDirectory cwd;
    // Declared last so that it is destroyed first: the models go while the GL context that holds
    // their textures and buffers still exists.
    std::vector<std::unique_ptr<Model>> models;
};

// Width of level `level` of a 2D texture; 0 when it holds no image.
GLint levelWidth(GLuint texture, GLint level) {
    // Starts at -1 so that a failed query, which leaves the variable unwritten, cannot pass for
    // the 0 of a level without an image.
    GLint width = -1;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    // Leaves no 2D texture bound on the active unit, so a caller that queries texture parameters
    // must do so before calling this, or bind the texture again.
    glBindTexture(GL_TEXTURE_2D, 0);
    return width;
}

// The start of a PNG file whose header gives `width` x `height` pixels, cut off where its
// pixels begin.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // PNG stores its integers with the highest byte first: 20000 is 0x00004E20 and becomes the
    // bytes 00, 00, 4E, 20, whatever the byte order of the machine.
    auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // Builds one PNG chunk: data length, type, data, checksum. The checksum covers the type and
    // the data but not the length, and it has to be right, or a reader could reject the file for
    // its checksum before it looks at the size.
    auto chunk = [&](const std::string& type, const std::string& data) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const char byte : type + data) {
            crc ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit) {
                // One bit of the CRC-32 that PNG prescribes, taken from the low end. When the
                // lowest bit is 1, 0u - 1u is all ones and the polynomial is applied; when it is
                // 0, the mask is 0 and the step is a plain shift.
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        // The running value started as all ones and is inverted once more here, as the PNG
        // checksum requires.
        return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(~crc);
    };
    // The explicit length 5 keeps the zero bytes, at which a plain C string would end. With the
    // two four-byte sizes the header has the 13 bytes that IHDR must have.
    const std::string header =
        bigEndian(width) + bigEndian(height) + std::string("\x08\x02\0\0\0", 5);
    // The pixel chunk carries two bytes and no closing chunk follows, so the size can be read from
    // the header but there are no pixels to decode.
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", std::string("\x78\x9c", 2));
}

} // namespace

// The directory shows in where a material's texture is looked for, so the test checks both the
// stored string and whether the image was found. In "Models//cat//body.obj" the last slash is the
// second of a pair, so one slash stays: "Models//cat/".
TEST_F(ModelTest, DirectoryIsThePathUpToItsLastSlash) {
    const struct {
        const char* path;
        const char* directory;
        GLint textureWidth; // 0: the texture was looked for where there is none
    } table[] = {
        {"Models//cat//body.obj", "Models//cat/", 2},
        {"Models/cat/body.obj", "Models/cat", 2},
        // Without a '/' the texture is looked for below the model path itself.
        {"body.obj", "body.obj", 0},
    };
    const unsigned int pixels[] = {kRed, kRed, kRed, kRed};
    // The files also go into the working directory itself, so "body.obj" does load and a red.png
    // lies right beside it. The third row still expects width 0, because the texture is sought as
    // "body.obj/red.png", below a regular file.
    for (const char* place : {"Models/cat/", ""}) {
        folder.write(std::string(place) + "body.obj", fixture::triangleObj());
        folder.write(std::string(place) + "fixture.mtl", "newmtl m\nmap_Kd red.png\n");
        fixture::writePng(folder.path / place / "red.png", 2, 2, pixels);
    }
    for (const auto& row : table) {
        Model* model = load(row.path);
        EXPECT_EQ(model->directory, row.directory) << row.path;
        // A texture whose image is not found still gets its record, so the size is 1 in the third
        // row too; the width on the next check tells the cases apart.
        ASSERT_EQ(model->texturesLoaded.size(), 1u) << row.path;
        EXPECT_EQ(levelWidth(model->texturesLoaded[0].id, 0), row.textureWidth) << row.path;
    }
}

// Both materials name the same image, so the two meshes must end up with one GL texture between
// them. No ImportCache is alive here, which is why the second load of the same file must make a
// texture of its own.
TEST_F(ModelTest, MeshesOfOneModelShareTexturesAndModelsDoNot) {
    folder.write("two.obj", kTwoObjects);
    folder.write("fixture.mtl", "newmtl m1\nmap_Kd shared.png\n"
                                "newmtl m2\nmap_Kd shared.png\n");
    const unsigned int pixels[] = {kRed};
    fixture::writePng(folder.path / "shared.png", 1, 1, pixels);

    Model* first = load("two.obj");
    ASSERT_EQ(first->meshes.size(), 2u);
    // Node-walk order: object A, then B; the file's coordinates are kept.
    EXPECT_LT(first->meshes[0]->vertices[0].position.x, 0.0f);
    // The sign of x tells the objects apart: A lies at x from -2 to -1 and B at x from 1 to 2.
    EXPECT_GT(first->meshes[1]->vertices[0].position.x, 0.0f);
    ASSERT_EQ(first->texturesLoaded.size(), 1u);
    ASSERT_EQ(first->meshes[0]->textures.size(), 1u);
    ASSERT_EQ(first->meshes[1]->textures.size(), 1u);
    // Comparing GL names rather than paths proves that the image was uploaded once, not twice
    // under equal records.
    EXPECT_EQ(first->meshes[0]->textures[0].id, first->texturesLoaded[0].id);
    EXPECT_EQ(first->meshes[1]->textures[0].id, first->texturesLoaded[0].id);

    Model* second = load("two.obj");
    ASSERT_EQ(second->texturesLoaded.size(), 1u);
    EXPECT_NE(second->texturesLoaded[0].id, first->texturesLoaded[0].id);
}

TEST_F(ModelTest, TheCacheIsKeyedByPathAlone) {
    folder.write("two.obj", kTwoObjects);
    // m2 names the first mesh's diffuse image as its normal (bump) map.
    folder.write("fixture.mtl", "newmtl m1\nmap_Kd a.png\n"
                                "newmtl m2\nmap_Kd b.png\nmap_Bump a.png\n");
    const unsigned int pixels[] = {kRed};
    fixture::writePng(folder.path / "a.png", 1, 1, pixels);
    fixture::writePng(folder.path / "b.png", 1, 1, pixels);

    Model* model = load("two.obj");
    // Three map statements name two different files, so two records are expected: a.png from the
    // first mesh and b.png from the second.
    ASSERT_EQ(model->texturesLoaded.size(), 2u);
    // The second mesh lists its diffuse map before its bump map, so b.png is at index 0 and the
    // reused a.png at index 1.
    const auto& textures = model->meshes[1]->textures;
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0].type, "texture_diffuse");
    EXPECT_EQ(textures[0].path, "b.png");
    // The cached record comes back unchanged, still a diffuse texture.
    EXPECT_EQ(textures[1].type, "texture_diffuse");
    EXPECT_EQ(textures[1].path, "a.png");
    EXPECT_EQ(textures[1].id, model->meshes[0]->textures[0].id);
}

TEST_F(ModelTest, TexturesKeepTheirTrueColoursWithMipmaps) {
    folder.write("Models/colours/m.obj", fixture::triangleObj());
    folder.write("Models/colours/fixture.mtl", "newmtl m\nmap_Kd rb.png\n");
    // Two texels wide, so that there is a smaller level to look for: level 1 of a 2 x 1 image is 1
    // x 1.
    const unsigned int pixels[] = {kRed, kBlue}; // one row: red, then blue
    fixture::writePng(folder.path / "Models/colours/rb.png", 2, 1, pixels);

    Model* model = load("Models//colours//m.obj");
    ASSERT_EQ(model->texturesLoaded.size(), 1u);
    EXPECT_EQ(levelWidth(model->texturesLoaded[0].id, 0), 2);
    GLubyte texels[8] = {0};
    // levelWidth left nothing bound, so the texture is bound again here; the texel read and both
    // wrap queries below use this binding, and the last levelWidth call drops it.
    glBindTexture(GL_TEXTURE_2D, model->texturesLoaded[0].id);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // Opaque red followed by opaque blue, in RGBA bytes. Exchanged red and blue channels would
    // show at bytes 0 and 2, and a reversed row would show in the same way for each texel.
    const GLubyte expected[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(texels[i], expected[i]) << "byte " << i;
    }
    GLint wrapS = 0, wrapT = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    EXPECT_EQ(wrapS, GL_REPEAT);
    EXPECT_EQ(wrapT, GL_REPEAT);
    EXPECT_EQ(levelWidth(model->texturesLoaded[0].id, 1), 1); // the mipmap chain exists
}

// Covers images that are missing, are not pictures, are empty, are not regular files or claim too
// many pixels. In all these cases the model must load, print one line per image and keep a texture
// record without an image.
TEST_F(ModelTest, UnreadableTexturesLeaveAnEmptyTextureAndTheModelStillDraws) {
    folder.write("Models/broken/m.obj", fixture::triangleObj());
    folder.write("Models/broken/fixture.mtl",
                 "newmtl m\nmap_Kd missing.png\nmap_Ks notAnImage.png\n"
                 "map_Bump empty.png\n");
    folder.write("Models/broken/notAnImage.png", "this is text, not a picture\n");
    folder.write("Models/broken/empty.png", "");
    // No regular files: a named pipe must not hold the loader, an endless device reached
    // through ../ steps must not fill the memory.
    folder.write("Models/odd/m.obj", fixture::triangleObj());
    folder.write("Models/odd/fixture.mtl",
                 "newmtl m\nmap_Kd pipe.png\nmap_Ks ../../../../../../../../../../dev/zero\n");
    // Nothing opens this pipe for writing, so a loader that simply opened it for reading would
    // wait without end and the test would hang instead of failing.
    ASSERT_EQ(mkfifo((folder.path / "Models/odd/pipe.png").c_str(), 0600), 0);
    // Headers claiming 20000 x 20000 pixels (past any driver's limit) and 5000 x 5000
    // (past the game's, within the software driver's): refused before a pixel is decoded.
    const struct {
        const char* folder;
        int side;
    } oversized[] = {{"huge", 20000}, {"large", 5000}};
    // Only the header of these images is real, so the message with the exact size can come from
    // the header alone; a loader that went on to decode would find no pixel data.
    for (const auto& o : oversized) {
        const std::string folderName = std::string("Models/") + o.folder + "/";
        folder.write(folderName + "m.obj", fixture::triangleObj());
        folder.write(folderName + "fixture.mtl", "newmtl m\nmap_Kd big.png\n");
        folder.write(folderName + "big.png", pngHeader(o.side, o.side));
    }

    ::testing::internal::CaptureStdout();
    // The loads run in the order of the expected lines below, because the whole captured output is
    // compared as one string.
    Model* model = load("Models//broken//m.obj");
    // A second model with the same textures names none of them again.
    load("Models//broken//m.obj");
    Model* odd = load("Models//odd//m.obj");
    std::vector<Model*> refused;
    for (const auto& o : oversized) {
        refused.push_back(load((std::string("Models//") + o.folder + "//m.obj").c_str()));
    }
    const std::string output = ::testing::internal::GetCapturedStdout();
    // The driver's limit differs between machines, so it is read here to decide which of the two
    // limits the messages must name.
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    std::string expected = "Could not read image Models//broken//missing.png\n"
                           "Could not read image Models//broken//notAnImage.png\n"
                           "Could not read image Models//broken//empty.png\n"
                           "Could not read image Models//odd//pipe.png\n"
                           "Could not read image "
                           "Models//odd//../../../../../../../../../../dev/zero\n";
    // The smaller limit is the one named, and the game's when they are equal. With a driver limit
    // of 16384, both the 20000 and the 5000 image are reported against the game's limit, since
    // that lies below 5000.
    for (const auto& o : oversized) {
        const std::string limit =
            maxSide < orvel::scene::kLargestImageSide
                ? "driver's limit of " + std::to_string(maxSide)
                : "game's limit of " + std::to_string(orvel::scene::kLargestImageSide);
        expected += std::string("Image Models//") + o.folder + "//big.png is " +
                    std::to_string(o.side) + " x " + std::to_string(o.side) +
                    " pixels, larger than the " + limit + "\n";
    }
    EXPECT_EQ(output, expected);
    // The record and its texture exist, but level 0 has no width: nothing was uploaded for a
    // refused image.
    for (const Model* big : refused) {
        ASSERT_EQ(big->texturesLoaded.size(), 1u);
        EXPECT_EQ(levelWidth(big->texturesLoaded[0].id, 0), 0);
    }
    ASSERT_EQ(odd->texturesLoaded.size(), 2u);
    ASSERT_EQ(model->texturesLoaded.size(), 3u);
    // The id must be a real GL name, not 0, while the texture itself holds no image.
    for (const auto& texture : model->texturesLoaded) {
        EXPECT_NE(texture.id, 0u) << texture.path;
        EXPECT_EQ(levelWidth(texture.id, 0), 0) << texture.path;
    }
    // A mipmapping filter on textures without images makes them incomplete. GL permits drawing
    // with those and samples a fixed colour, so the draw must finish without an error.
    model->setTextureFilter(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
    model->draw();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Past its third map a mesh would bind into the shadow map's unit: the mesh keeps its
// first three maps, the model still loads and draws, and one line names the file and mesh.
TEST_F(ModelTest, MeshWithAFourthMapKeepsItsFirstThreeAndIsNamedOnce) {
    // The object name "quad" becomes the mesh name that the expected message quotes; the shape is
    // still the fixture's triangle.
    folder.write("Models/four/m.obj", "o quad\n" + fixture::triangleObj());
    folder.write("Models/four/fixture.mtl",
                 "newmtl m\nmap_Kd d.png\nmap_Ks s.png\nmap_Bump b.png\nnorm n.png\n");
    const unsigned int pixel[] = {kRed};
    for (const char* name : {"d.png", "s.png", "b.png", "n.png"}) {
        fixture::writePng(folder.path / "Models/four" / name, 1, 1, pixel);
    }
    ::testing::internal::CaptureStdout();
    // Loaded twice without an ImportCache, so both loads meet the fourth map, yet the output may
    // hold its line once.
    std::vector<Model*> models = {load("Models//four//m.obj"), load("Models//four//m.obj")};
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(output,
              "Model Models//four//m.obj, mesh quad: 4 texture maps, only the first 3 are used\n");

    // Something of the frame's own on the shadow map's unit, which the draws must leave alone.
    GLuint shadow = 0;
    glGenTextures(1, &shadow);
    // The texture is bound to the shadow map's unit before the draws, and its name serves as a
    // marker: a mesh that used this unit for a map would replace it.
    glActiveTexture(GL_TEXTURE0 + orvel::scene::unit::kShadowMap);
    glBindTexture(GL_TEXTURE_2D, shadow);

    // The maps and samplers a mesh must keep, in unit order. The bump statement feeds the normal
    // sampler, and the map from the "norm" statement, n.png, is the one left out.
    const struct {
        const char* path;
        const char* sampler;
    } kept[] = {{"d.png", "material.texture_diffuse1"},
                {"s.png", "material.texture_specular1"},
                {"b.png", "material.texture_normal1"}};
    for (Model* model : models) {
        ASSERT_EQ(model->meshes.size(), 1u);
        const orvel::scene::mesh::Mesh* mesh = model->meshes[0];
        ASSERT_EQ(mesh->textures.size(), std::size(kept));
        // Sampler names run parallel to the textures, index by index, so the two lists must be cut
        // to the same length.
        ASSERT_EQ(mesh->samplerNames.size(), std::size(kept));
        for (size_t i = 0; i < std::size(kept); ++i) {
            EXPECT_EQ(mesh->textures[i].path, kept[i].path) << "map " << i;
            EXPECT_EQ(mesh->samplerNames[i], kept[i].sampler) << "map " << i;
        }
        model->draw();
    }
    // The binding query reads the active unit, and a draw may have changed that, so the shadow
    // map's unit is selected again first.
    glActiveTexture(GL_TEXTURE0 + orvel::scene::unit::kShadowMap);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, static_cast<GLint>(shadow));
    glDeleteTextures(1, &shadow);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ModelTest, MeshWithoutTextureCoordinatesGetsZeroCoordinatesAndUnitTangents) {
    // The faces give a position and a normal but no texture coordinate (1//1), and no material
    // library is named.
    folder.write("bare.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\n");
    Model* model = load("bare.obj");
    ASSERT_EQ(model->meshes.size(), 1u);
    const auto& mesh = *model->meshes[0];
    EXPECT_EQ(mesh.indices, (std::vector<GLuint>{0, 1, 2}));
    for (const auto& vertex : mesh.vertices) {
        EXPECT_EQ(vertex.texCoords, glm::vec2(0.0f, 0.0f));
        // Tangents are derived from texture coordinates, so without them a fixed value stands in.
        // Each component is 1, which gives a length of about 1.73, not a normalised vector.
        EXPECT_EQ(vertex.tangent, glm::vec3(1.0f, 1.0f, 1.0f));
        EXPECT_EQ(vertex.normal, glm::vec3(0.0f, 0.0f, 1.0f));
    }
    EXPECT_TRUE(model->texturesLoaded.empty());
}

TEST_F(ModelTest, SetTextureFilterRefiltersEveryTextureAndLeavesTheLastBound) {
    folder.write("two.obj", kTwoObjects);
    folder.write("fixture.mtl", "newmtl m1\nmap_Kd a.png\nnewmtl m2\nmap_Kd b.png\n");
    const unsigned int pixels[] = {kRed};
    fixture::writePng(folder.path / "a.png", 1, 1, pixels);
    fixture::writePng(folder.path / "b.png", 1, 1, pixels);
    Model* model = load("two.obj");
    ASSERT_EQ(model->texturesLoaded.size(), 2u);

    // A unit other than the default is made active, so the call is checked with the kind of GL
    // state a running frame can leave behind.
    glActiveTexture(GL_TEXTURE4);
    model->setTextureFilter(GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST);
    GLint bound = 0;
    // The binding has to be read before the loop below, which binds each texture in turn and would
    // hide what setTextureFilter left.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    // Index 1 is the last of the two records, so the call must go through the list in order and
    // not unbind at the end.
    EXPECT_EQ(static_cast<GLuint>(bound), model->texturesLoaded[1].id);
    for (const auto& texture : model->texturesLoaded) {
        glBindTexture(GL_TEXTURE_2D, texture.id);
        GLint minFilter = 0, magFilter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
        EXPECT_EQ(minFilter, GL_NEAREST_MIPMAP_NEAREST);
        EXPECT_EQ(magFilter, GL_NEAREST);
    }
}

namespace {

// One import that must fail. The name becomes part of the test's name and so may hold only
// letters, digits and underscores.
struct BadModel {
    const char* name;
    const char* file;
    const char* content; // null: the file is not written
    // A regular expression that the child's error output must contain, hence the escaped dots in
    // the rows below.
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadModel; without it a failure would print the struct as raw bytes.
void PrintTo(const BadModel& row, std::ostream* out) {
    *out << row.name;
}

// Does not derive from ModelTest, so the parent process opens no GL context for these cases;
// loadBadModel makes what it needs in the child.
class ModelDeathTest : public ::testing::TestWithParam<BadModel> {};

// Loads the case's file in a context of its own, with standard output sent where the
// death test reads it.
void loadBadModel(const BadModel& row) {
    // EXPECT_EXIT matches against standard error alone, while the import line goes to standard
    // output, so the latter is redirected before anything is printed.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    GlTestContext context(8, 8);
    TempDir folder;
    std::unique_ptr<Shader> shader =
        fixture::buildProgram(folder, "model", fixture::kModelVertex, fixture::kModelFragment);
    // A row without content leaves the folder without the model, which is the case of the missing
    // file.
    if (row.content != nullptr) {
        folder.write(row.file, row.content);
    }
    fixture::WorkingDirectory cwd(folder.path);
    // The constructor is expected to end the process. If it returned, this function would return
    // too, and the death test would fail because its statement did not exit.
    Model model(glm::mat4(1.0f), 3, shader.get(), row.file);
}

} // namespace

TEST_P(ModelDeathTest, ImportFailureEndsTheProgramWithTheImportLine) {
    // This style starts the test program afresh for the child instead of carrying on in a forked
    // copy, which does not go well with threads a GL driver may have started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 1 is required as well as the text, so a crash by a signal fails the test even if
    // the line was printed first.
    EXPECT_EXIT(loadBadModel(GetParam()), ::testing::ExitedWithCode(1), GetParam().line);
}

// Three ways to fail: the file cannot be opened, the importer returns a scene marked incomplete
// without an error text, and an imported mesh lacks normals. The message follows "AASIMP" without
// a space, so the second case prints nothing between that word and the line end.
INSTANTIATE_TEST_SUITE_P(
    Files, ModelDeathTest,
    ::testing::Values(BadModel{"Missing", "Models//none//none.obj", nullptr,
                               "Error AASIMPUnable to open file \"Models//none//none\\.obj\"\\.\n"},
                      // A scene without meshes comes back flagged incomplete among other flags.
                      BadModel{"Incomplete", "empty.gltf",
                               "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,"
                               "\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"name\":\"empty\"}]}",
                               "Error AASIMP\n"},
                      BadModel{"NoNormals", "flat.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n",
                               "Error AASIMPmesh has no normals: flat\\.obj\n"}),
    [](const ::testing::TestParamInfo<BadModel>& info) { return info.param.name; });

// Runs the same steps without and with a cache, changing the files between two loads. The second
// model shows the new contents without a cache and the first contents with one, which proves that
// nothing was read again.
TEST_F(ModelTest, AnImportCacheReadsEachFileOnceAndItsInstancesShareTheirData) {
    const unsigned int red[] = {kRed};
    const unsigned int blue[] = {kBlue};
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "with a cache" : "without a cache");
        // Written anew in each pass, because the pass before ended with the changed model and the
        // blue image on disk.
        folder.write("Models/c/m.obj", fixture::triangleObj());
        folder.write("Models/c/fixture.mtl", "newmtl m\nmap_Kd colour.png\n");
        fixture::writePng(folder.path / "Models/c/colour.png", 1, 1, red);
        // Constructing a cache makes it the current one, with no further call. It ends with the
        // pass, while the fixture's models from that pass live on.
        std::unique_ptr<orvel::scene::ImportCache> cache(cached ? new orvel::scene::ImportCache()
                                                                : nullptr);
        EXPECT_EQ(orvel::scene::ImportCache::current(), cache.get());

        Model* first = load("Models//c//m.obj");
        // The files change on disk between the two loads.
        folder.write("Models/c/m.obj", "mtllib fixture.mtl\nv 0 0 0\nv 5 0 0\nv 0 5 0\nvt 0 0\n"
                                       "vn 0 0 1\nusemtl m\nf 1/1/1 2/1/1 3/1/1\n");
        fixture::writePng(folder.path / "Models/c/colour.png", 1, 1, blue);
        Model* second = load("Models//c//m.obj");

        ASSERT_EQ(second->meshes.size(), 1u);
        // The second vertex is at x = 3 in the fixture's triangle and at x = 5 in the rewritten
        // file, so this number tells which version was used.
        EXPECT_EQ(second->meshes[0]->vertices[1].position.x, cached ? 3.0f : 5.0f);
        ASSERT_EQ(second->texturesLoaded.size(), 1u);
        // One set of meshes and textures under a cache, one per instance without.
        EXPECT_EQ(second->texturesLoaded[0].id == first->texturesLoaded[0].id, cached);
        EXPECT_EQ(second->meshes[0]->VAO == first->meshes[0]->VAO, cached);
        EXPECT_EQ(second->data == first->data, cached);
        GLubyte texel[4] = {0};
        glBindTexture(GL_TEXTURE_2D, second->texturesLoaded[0].id);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
        // Byte 0 is red and byte 2 is blue: a cached load gives 255 and 0, a fresh one 0 and 255.
        EXPECT_EQ(texel[0], cached ? 255 : 0); // red kept from the first decode, or blue
        EXPECT_EQ(texel[2], cached ? 0 : 255);
    }
    // The cache of the last pass has been destroyed by now, and it must have withdrawn itself as
    // the current one.
    EXPECT_EQ(orvel::scene::ImportCache::current(), nullptr);
}

namespace {

// Whether `program` is the one in use.
bool inUse(const Shader& program) {
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    return static_cast<GLuint>(current) == program.program;
}

// Reads the value stored in the program, which stays there after a draw and need not be in use. If
// the uniform did not exist, the query would fail and leave -1, which matches neither 0 nor 1.
GLint normalMappingValue(const Shader& program) {
    GLint value = -1;
    glGetUniformiv(program.program, glGetUniformLocation(program.program, "normalMapping"), &value);
    return value;
}

} // namespace

TEST_F(ModelTest, SharedDataLivesUntilItsLastInstanceGoes) {
    const unsigned int red[] = {kRed};
    folder.write("Models/s/m.obj", fixture::triangleObj());
    folder.write("Models/s/fixture.mtl", "newmtl m\nmap_Kd colour.png\n");
    fixture::writePng(folder.path / "Models/s/colour.png", 1, 1, red);
    // Held here rather than in the fixture's list, so that the test can destroy one instance at a
    // time.
    std::unique_ptr<Model> first;
    std::unique_ptr<Model> second;
    {
        // The cache ends with this block, before either model. From then on the instances alone
        // keep the shared data alive.
        orvel::scene::ImportCache cache;
        first = std::make_unique<Model>(glm::mat4(1.0f), Solid, shader.get(), "Models//s//m.obj");
        second = std::make_unique<Model>(glm::mat4(1.0f), Solid, shader.get(), "Models//s//m.obj");
    }
    ASSERT_EQ(first->data, second->data);
    // The GL names are copied out now, because after the last reset there is no model left to ask
    // for them.
    const GLuint texture = second->texturesLoaded.at(0).id;
    const GLuint vertexArray = second->meshes.at(0)->VAO;
    const GLuint buffer = second->meshes.at(0)->VBO;

    first.reset();
    // These queries are true for names that have been bound and not deleted, so they show that
    // destroying the first instance released nothing the second still draws with.
    EXPECT_TRUE(glIsTexture(texture));
    EXPECT_TRUE(glIsVertexArray(vertexArray));
    EXPECT_TRUE(glIsBuffer(buffer));
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    second->draw();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The last owner goes, and the texture, vertex array and buffer must go with it. The context
    // is still current at this point, as both the deletion and the queries below need.
    second.reset();
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_FALSE(glIsVertexArray(vertexArray));
    EXPECT_FALSE(glIsBuffer(buffer));
}

TEST_F(ModelTest, InstancesSharingDataKeepTheirOwnProgramAndNormalMapping) {
    // Built from the same sources as the fixture's program, so the two differ in nothing but their
    // GL name, which is what inUse compares.
    std::unique_ptr<Shader> substitute(fixture::buildProgram(
        folder, "substitute", fixture::kModelVertex, fixture::kModelFragment));
    folder.write("Models/p/m.obj", fixture::triangleObj());
    folder.write("Models/p/fixture.mtl", "newmtl m\n");
    // Stays alive through both loads, so the models share one set of data; without it there would
    // be no shared state for one instance to disturb.
    orvel::scene::ImportCache cache;
    Model* first = load("Models//p//m.obj");
    Model* second = load("Models//p//m.obj");
    ASSERT_EQ(first->data, second->data);

    // A draw with a substitute program (the shadow pass) leaves the shared meshes alone.
    first->drawWithShader(substitute.get());
    // Drawing with a substitute leaves that program in use. The next draw of either instance must
    // therefore select its own program instead of relying on the current one.
    EXPECT_TRUE(inUse(*substitute));
    EXPECT_EQ(first->shader, shader.get());
    second->draw();
    EXPECT_TRUE(inUse(*shader));
    first->draw();
    EXPECT_TRUE(inUse(*shader));

    // The normal-mapping toggle belongs to the instance.
    first->toggleNormalMapping();
    EXPECT_FALSE(first->normalMapping);
    EXPECT_TRUE(second->normalMapping);
    // The first model is drawn again after the second to show that each draw writes its own value:
    // the program is common to both, so a value set once would still be 1 in the third draw.
    const struct {
        Model* model;
        GLint value;
    } draws[] = {{first, 0}, {second, 1}, {first, 0}};
    for (const auto& row : draws) {
        row.model->draw();
        EXPECT_EQ(normalMappingValue(*shader), row.value);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(ImportModelSceneTest, OnlyRegularFilesAreRead) {
    // A model, or a material library it names, that is a named pipe or an endless device
    // (also reached through ../ steps): refused at once, never waited on or read without end.
    TempDir folder;
    // The pipe has no writer, so merely opening it in the usual way would block the test.
    ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
    // Steps upward past the root stay at the root, so a generous number of them reaches /dev from
    // a temporary folder without knowing how deep it lies.
    const std::string upToRoot = "../../../../../../../../../../../..";
    const std::string triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\n";
    const struct {
        const char* what;
        std::string obj;   // written as m.obj; empty: m.obj is the link or pipe below
        const char* model; // the file imported
        // A refused library does not cost the model its import: the geometry is still returned. A
        // model that is itself no regular file gives no scene.
        bool imported;
    } cases[] = {
        {"model is a named pipe", "", "pipe", false},
        {"model is a device", "", "zero.obj", false},
        {"library is a named pipe", "mtllib pipe\n" + triangle, "m.obj", true},
        {"library is a device", "mtllib " + upToRoot + "/dev/zero\n" + triangle, "m.obj", true},
    };
    // The link gives the device a name ending in .obj, so the refusal cannot come from an unknown
    // file extension.
    std::filesystem::create_symlink("/dev/zero", folder.path / "zero.obj");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.obj.empty()) {
            folder.write("m.obj", c.obj);
        }
        // The importer owns the scene it returns, so the pointer is good only within this pass; a
        // new importer also keeps one case from affecting the next.
        Assimp::Importer importer;
        std::string problem;
        const aiScene* scene =
            orvel::scene::importModelScene(importer, (folder.path / c.model).string(), problem);
        EXPECT_EQ(scene != nullptr, c.imported) << problem;
    }
}

TEST(ImportModelSceneTest, ALibraryThatCannotBeOpenedIsLookedForUnderTheModelsName) {
    // The importer falls back on m.mtl when a named library is missing: that one must name a
    // material before setting one too (found by the model fuzzer).
    TempDir folder;
    folder.write("m.obj", "mtllib missing.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\n"
                          "usemtl m\nf 1//1 2//1 3//1\n");
    // The map comes before the first newmtl, so this library must be refused even though the model
    // does not name it.
    folder.write("m.mtl", "map_Kd t.png\nnewmtl m\n");
    Assimp::Importer importer;
    std::string problem;
    EXPECT_EQ(orvel::scene::importModelScene(importer, (folder.path / "m.obj").string(), problem),
              nullptr);
    // The problem names m.mtl, the file that was really used, and not the missing.mtl written in
    // the model.
    EXPECT_EQ(problem, "material library sets a material before naming one: " +
                           (folder.path / "m.mtl").string());
}

// Assimp's OBJ importer crashes on a material statement that comes before the library's first
// "newmtl"; such a library is refused, and the model with it, however the model names it and
// wherever the importer's reader ends a line (found by the model fuzzer).
TEST(ImportModelSceneTest, AMaterialLibraryMustNameAMaterialBeforeSettingOne) {
    using namespace std::string_literals;
    TempDir folder;
    const std::string triangle =
        "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nusemtl m\nf 1//1 2//1 3//1\n";
    // A sound library comes first, so a check that stopped after the first name would miss the
    // second.
    const std::string names = "mtllib first.mtl\nmtllib second.mtl\n";
    const struct {
        const char* what;
        std::string obj;     // written as m.obj
        // A std::string, because some texts hold a zero byte: the s suffix keeps what follows it,
        // where a plain literal would be cut off there.
        std::string second;  // the second library's text; the first is always sound
        // The refused library is given by file name and joined to the folder below. In the last
        // row it is the model itself, which read as a library has a Kd line before any newmtl.
        const char* refused; // the library named in the problem, or null when imported
    } cases[] = {
        {"comments and blank lines first", names + triangle,
         "# comment\n\n  \nnewmtl m\nKd 1 1 1\n", nullptr},
        {"empty library", names + triangle, "", nullptr},
        {"newmtl without a name", names + triangle, "newmtl\nKd 1 1 1\n", nullptr},
        {"colour first", names + triangle, "Kd 1 1 1\nnewmtl m\n", "second.mtl"},
        {"control byte before newmtl", names + triangle, "\x0enewmtl m\nKd 1 1 1\nmap_Kd t.png\n",
         "second.mtl"},
        {"indented texture", names + triangle, "  map_Kd t.png\n", "second.mtl"},
        // The reader ends a line at these too, so the comment ends before the texture.
        {"comment ended by a carriage return", names + triangle, "# c\rmap_Kd t.png\nnewmtl m\n",
         "second.mtl"},
        {"comment ended by a form feed", names + triangle, "# c\fmap_Kd t.png\nnewmtl m\n",
         "second.mtl"},
        {"comment ended by a zero byte", names + triangle, "#\0map_Kd t.png\nnewmtl m\n"s,
         "second.mtl"},
        // The reader skips these lines whole, newmtl and all.
        {"vertical tab before newmtl", names + triangle, "\vnewmtl m\nmap_Kd t.png\n",
         "second.mtl"},
        {"first line indented", names + triangle, " newmtl m\nmap_Kd t.png\n", "second.mtl"},
        // The model's reader finds a library where a line-by-line reading of it would not.
        {"named after a carriage return", "v 0 0 0\rmtllib second.mtl\n" + triangle,
         "map_Kd t.png\n", "second.mtl"},
        {"named on a continued line", "mtllib \\\nsecond.mtl\n" + triangle, "map_Kd t.png\n",
         "second.mtl"},
        {"named after a zero byte", "#\0mtllib second.mtl\n"s + triangle, "map_Kd t.png\n",
         "second.mtl"},
        {"the model names itself", "mtllib m.obj\nKd 1 1 1\n" + triangle, "", "m.obj"},
    };
    // Written once, since no case changes it; m.obj and second.mtl are replaced in each pass so
    // that nothing carries over.
    folder.write("first.mtl", "newmtl m\nKd 0.5 0.5 0.5\n");
    const std::string path = (folder.path / "m.obj").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("m.obj", c.obj);
        folder.write("second.mtl", c.second);
        Assimp::Importer importer;
        std::string problem;
        const aiScene* scene = orvel::scene::importModelScene(importer, path, problem);
        // Refusal has to lose the whole scene, and the next check asks for an empty problem text
        // when the import succeeds.
        EXPECT_EQ(scene == nullptr, c.refused != nullptr);
        EXPECT_EQ(problem, c.refused ? "material library sets a material before naming one: " +
                                           (folder.path / c.refused).string()
                                     : "");
    }
}

// A program that reads its specular mask from the diffuse map's alpha gets it there for an
// opaque surface whose mask varies, and as one value (the map's mean red, exact when it has
// one colour) otherwise; a program that does not ask keeps the maps as they are.
TEST_F(ModelTest, TheSpecularMaskTravelsInTheDiffuseAlphaOrAsOneValue) {
    // Both mask uniforms feed the output colour, so the linker keeps them and their values can be
    // queried. With specularInAlpha at 1 the mix takes the texel's alpha, with 0 it takes
    // specularLevel.
    const char* const maskFragment =
        "#version 330 core\n"
        "struct Material {\n"
        "    sampler2D texture_diffuse1;\n"
        "    float specularInAlpha;\n"
        "    float specularLevel;\n"
        "};\n"
        "uniform Material material;\n"
        "in vec2 uv;\n"
        "out vec4 color;\n"
        "void main() {\n"
        "    vec4 texel = texture(material.texture_diffuse1, uv);\n"
        "    color = vec4(texel.rgb, mix(material.specularLevel, texel.a,\n"
        "                                material.specularInAlpha));\n"
        "}\n";
    std::unique_ptr<Shader> maskProgram =
        fixture::buildProgram(folder, "mask", fixture::kModelVertex, maskFragment);

    // Alpha 0x80 makes this texel partly transparent, so its alpha channel is already in use and
    // cannot carry the mask.
    const unsigned int kHalfRed = 0xFF000080;
    const struct {
        const char* name;
        std::vector<unsigned int> diffuse; // one row
        std::vector<unsigned int> mask;    // one row
        bool askingProgram;
        // A packed mask replaces the alpha: 0xFF0000FF under mask red 0x40 becomes 0xFF000040. A
        // mask twice as wide is averaged down to the diffuse size, so 0x20 and 0x40 (32 and 64)
        // give 48, or 0x30.
        std::vector<unsigned int> expectedDiffuse; // the row the mesh's diffuse map holds
        float expectedInAlpha;
        // The mean red of the mask as a fraction of 255: 0x40 and 0xC0 are 64 and 192, whose mean
        // is 128. It is expected even when the mask travels in the alpha, and is not compared in
        // the row whose program does not ask.
        float expectedLevel;
    } cases[] = {
        {"varying mask, same size",
         {kRed, kBlue},
         {0x404040FF, 0xC0C0C0FF},
         true,
         {0xFF000040, 0x0000FFC0},
         1.0f,
         128.0f / 255.0f},
        {"varying mask, twice as wide",
         {kRed},
         {0x202020FF, 0x404040FF},
         true,
         {0xFF000030},
         1.0f,
         48.0f / 255.0f},
        {"mask of one colour",
         {kRed, kBlue},
         {0x808080FF, 0x808080FF},
         true,
         {kRed, kBlue},
         0.0f,
         128.0f / 255.0f},
        {"diffuse with transparency",
         {kHalfRed, kBlue},
         {0x404040FF, 0xC0C0C0FF},
         true,
         {kHalfRed, kBlue},
         0.0f,
         128.0f / 255.0f},
        {"program that does not ask",
         {kRed, kBlue},
         {0x404040FF, 0xC0C0C0FF},
         false,
         {kRed, kBlue},
         0.0f,
         128.0f / 255.0f},
    };
    // Numbers the folders, so each case has its own model and image paths.
    int index = 0;
    for (const auto& row : cases) {
        const std::string dir = "Models/case" + std::to_string(index++) + "/";
        folder.write(dir + "body.obj", fixture::triangleObj());
        folder.write(dir + "fixture.mtl", "newmtl m\nmap_Kd colour.png\nmap_Ks mask.png\n");
        fixture::writePng(folder.path / dir / "colour.png", static_cast<int>(row.diffuse.size()), 1,
                          row.diffuse.data());
        fixture::writePng(folder.path / dir / "mask.png", static_cast<int>(row.mask.size()), 1,
                          row.mask.data());
        Shader* program = row.askingProgram ? maskProgram.get() : shader.get();
        // Built directly, because load() would give the model the fixture's program, and here the
        // program depends on the row.
        models.emplace_back(new Model(glm::mat4(1.0f), Solid, program, (dir + "body.obj").c_str()));
        Model* model = models.back().get();
        ASSERT_EQ(model->meshes.size(), 1u) << row.name;
        const orvel::scene::mesh::Mesh& mesh = *model->meshes[0];
        // The mask keeps its place as the second texture in all cases, including those where its
        // values were copied into the diffuse alpha.
        ASSERT_EQ(mesh.textures.size(), 2u) << row.name;

        // glGetTexImage writes the complete level, four bytes per texel, so the diffuse map must
        // be as wide as the expected row; a wider mask must not have enlarged it.
        std::vector<unsigned char> texels(row.expectedDiffuse.size() * 4);
        glBindTexture(GL_TEXTURE_2D, mesh.textures[0].id);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        for (size_t i = 0; i < row.expectedDiffuse.size(); ++i) {
            // Puts the bytes back into the packed form of the table, red highest and alpha lowest,
            // so that a failure prints numbers that can be compared with the rows directly.
            const unsigned int seen = static_cast<unsigned int>(texels[4 * i]) << 24 |
                                      static_cast<unsigned int>(texels[4 * i + 1]) << 16 |
                                      static_cast<unsigned int>(texels[4 * i + 2]) << 8 |
                                      texels[4 * i + 3];
            EXPECT_EQ(seen, row.expectedDiffuse[i]) << row.name << ", texel " << i;
        }
        // The other program is checked by its unchanged texels alone. The uniforms are read after
        // a draw, since drawing is what brings the mesh's values into the program.
        if (row.askingProgram) {
            model->draw();
            GLfloat inAlpha = -1.0f;
            GLfloat level = -1.0f;
            glGetUniformfv(program->program,
                           glGetUniformLocation(program->program, "material.specularInAlpha"),
                           &inAlpha);
            glGetUniformfv(program->program,
                           glGetUniformLocation(program->program, "material.specularLevel"),
                           &level);
            // The switch is exactly 0 or 1 and is compared as such, while the level comes from a
            // division and gets a small tolerance.
            EXPECT_EQ(inAlpha, row.expectedInAlpha) << row.name;
            EXPECT_NEAR(level, row.expectedLevel, 1e-6f) << row.name;
        }
    }
}
