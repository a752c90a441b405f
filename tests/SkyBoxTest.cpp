/*
 * Checks that the sky box puts each image on the right cube face the right way up, draws it behind
 * everything and survives a bad file. The fixture writes six small two-colour images into a
 * temporary folder and makes it the working directory, so a swapped or flipped face shows up as a
 * wrong colour. The tests then read back the texture, the drawn pixels, the GL state or the
 * printed error.
 */
#include "passes/SkyBox.h"

#include "DataFixture.h"
#include "GlTestContext.h"
#include "ReportLines.h"
#include "TempDir.h"
#include "platform/GlHeaders.h"

#include <FreeImage.h>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using orvel::scene::SkyBox;

namespace {

// A power of two whose mip chain is 8, 4, 2, 1, so level 3 is the last; the mip-map check below
// relies on this.
constexpr int kFaceSize = 8;

struct Rgb {
    unsigned char r, g, b;
};

// Per face, in the loader's order (lf, rt, up, dn, ft, bk): the colour of the image's top half
// and of its bottom half, all different.
const Rgb kTop[6] = {{200, 10, 10},  {10, 200, 10},  {10, 10, 200},
                     {200, 200, 10}, {10, 200, 200}, {200, 10, 200}};
const Rgb kBottom[6] = {{100, 0, 0},   {0, 100, 0},   {0, 0, 100},
                        {100, 100, 0}, {0, 100, 100}, {100, 0, 100}};

// Writes a TGA whose top half is `top` and bottom half `bottom`.
void writeFace(const std::filesystem::path& file, Rgb top, Rgb bottom) {
    // 24 bits per pixel, hence the step of 3 bytes per pixel in the loop below.
    FIBITMAP* image = FreeImage_Allocate(kFaceSize, kFaceSize, 24);
    for (int y = 0; y < kFaceSize; ++y) {
        BYTE* row = FreeImage_GetScanLine(image, y); // row 0 is the bottom of the image
        const Rgb c = y < kFaceSize / 2 ? bottom : top;
        for (int x = 0; x < kFaceSize; ++x) {
            row[3 * x + FI_RGBA_RED] = c.r;
            row[3 * x + FI_RGBA_GREEN] = c.g;
            row[3 * x + FI_RGBA_BLUE] = c.b;
        }
    }
    // The face paths include folders that a new temporary directory does not have yet.
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(FreeImage_Save(FIF_TARGA, image, file.string().c_str(), 0));
    FreeImage_Unload(image);
}

// A working directory with the six cloud faces as small two-colour fixtures.
class SkyBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 6; ++i) {
            writeFace(folder.path / SkyBox::kFacePaths[i], kTop[i], kBottom[i]);
        }
        // The working directory belongs to the whole process, so it is saved here and put back in
        // TearDown, which runs before the fixture's folder member is destroyed.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    TempDir folder;
    std::filesystem::path previous;
};

// Takes one texel in GL_BGRA order, so red is at index 2 and blue at index 0. Each channel may be
// off by 2.
void expectColour(const unsigned char* bgra, Rgb expected, const std::string& where) {
    EXPECT_NEAR(bgra[2], expected.r, 2) << where;
    EXPECT_NEAR(bgra[1], expected.g, 2) << where;
    EXPECT_NEAR(bgra[0], expected.b, 2) << where;
}

} // namespace

TEST_F(SkyBoxTest, EachImageFillsItsCubeFaceWithTheTopRowFirst) {
    GlTestContext context;
    const std::unique_ptr<Shader> skyProgram = loadDataProgram("SkyBox");
    SkyBox sky(skyProgram.get());
    glBindTexture(GL_TEXTURE_CUBE_MAP, sky.cubeMap);
    for (int i = 0; i < 6; ++i) {
        std::vector<unsigned char> face(kFaceSize * kFaceSize * 4);
        // The six face targets have consecutive values from POSITIVE_X, so i selects the face in
        // the same order as the path and colour tables.
        glGetTexImage(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                      face.data());
        const std::string& name = SkyBox::kFacePaths[i];
        expectColour(&face[0], kTop[i], name + " first row");
        // The last row starts at byte 7 x 8 x 4 = 224.
        expectColour(&face[(kFaceSize - 1) * kFaceSize * 4], kBottom[i], name + " last row");
    }
    GLint levels = 0; // mip-mapped, so every filter of the texture toggles is valid
    glGetTexLevelParameteriv(GL_TEXTURE_CUBE_MAP_POSITIVE_X, 3, GL_TEXTURE_WIDTH, &levels);
    EXPECT_EQ(levels, 1);
}

TEST_F(SkyBoxTest, DrawsTheFaceAheadUprightAndRestoresTheState) {
    constexpr int kSize = 64;
    GlTestContext context(kSize, kSize);
    const std::unique_ptr<Shader> skyProgram = loadDataProgram("SkyBox");
    SkyBox sky(skyProgram.get());
    // Looking down -Z from inside the cube: the "bk" face fills the view.
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 250.0f);
    const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    // glUniformMatrix4fv writes to the program in use, so this has to come first.
    glUseProgram(sky.shader->program);
    glUniformMatrix4fv(glGetUniformLocation(sky.shader->program, "view_proj"), 1, GL_FALSE,
                       glm::value_ptr(projection * view));
    glViewport(0, 0, kSize, kSize);
    glEnable(GL_DEPTH_TEST);
    // With culling on, the box must still show its faces to a viewer inside it.
    glEnable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); // depth 1.0: the sky must still pass
    // A unit other than 0, so that the check for GL_TEXTURE0 below can only pass if the draw
    // changes the active unit.
    glActiveTexture(GL_TEXTURE5);
    sky.draw();

    std::vector<unsigned char> pixels(kSize * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    // glReadPixels returns the bottom row first, so row 48 of 64 is in the upper half and row 16
    // in the lower. Both lie well away from the colour change at mid-height: row 48 falls at about
    // 2.8 of the face's 8 rows, where even linear filtering mixes only top-half texels.
    expectColour(&pixels[4 * (kSize * (kSize * 3 / 4) + kSize / 2)], kTop[5], "upper half");
    expectColour(&pixels[4 * (kSize * (kSize / 4) + kSize / 2)], kBottom[5], "lower half");

    GLint depthFunc = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    EXPECT_EQ(depthFunc, GL_LESS);
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE0);
    GLint bound = 0;
    // This query answers for the active unit, which the check above has shown to be unit 0.
    glGetIntegerv(GL_TEXTURE_BINDING_CUBE_MAP, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), sky.cubeMap);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SkyBoxTest, AMissingOrOversizedFaceIsReportedAndTheGameGoesOn) {
    // A TGA header of 18 bytes claiming 65535 x 65535 pixels of 32 bits, and 100 bytes more:
    // refused from its header, never decoded.
    std::string huge = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, '\xff', '\xff', '\xff', '\xff', 32, 8};
    huge += std::string(100, '\0');
    struct Case {
        int face;
        const char* content; // nullptr: the face is missing
    };
    // The pointer only tells a missing face from a present one. The content starts with a zero
    // byte and would end there as a C string, so the write below uses the std::string itself.
    const Case cases[] = {{3, nullptr}, {0, huge.c_str()}};
    for (const Case& c : cases) {
        const std::filesystem::path face = folder.path / SkyBox::kFacePaths[c.face];
        std::filesystem::remove(face);
        if (c.content != nullptr) {
            folder.write(SkyBox::kFacePaths[c.face], huge);
        }
        GlTestContext context;
        // Has to exist before the sky box is built, since the constructor prints the error.
        const ReportLines lines;
        const std::unique_ptr<Shader> skyProgram = loadDataProgram("SkyBox");
        SkyBox sky(skyProgram.get());
        const std::string output = lines.out();
        // Comparing the whole output also shows that the five good faces and the shader load print
        // nothing.
        EXPECT_EQ(output, "ERROR::SKYBOX:: Could not load " +
                              std::string(SkyBox::kFacePaths[c.face]) + "\n");
        EXPECT_NE(sky.cubeMap, 0u);
        sky.draw();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        // Restores the good image, so that the next case again has exactly one bad face.
        writeFace(face, kTop[c.face], kBottom[c.face]);
    }
}
