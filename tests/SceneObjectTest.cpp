/*
 * Checks how scene objects build their matrices and what they send to a shader. The first two
 * tests use a lamp with a null shader and compare its matrices with positions worked out by hand.
 * The rest share a fixture that sets up a GL context, a program and a small model on disk. They
 * draw or update, then read the uniforms back out of the program and compare them with the
 * object's own fields, so the program must outlive every object drawn with it.
 */
#include "render/Light.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/RotationAxis.h"
#include "render/TextureUnits.h"

#include "GlTestContext.h"
#include "Near.h"
#include "SceneFixture.h"
#include "TempDir.h"
#include "platform/GlHeaders.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <memory>

using orvel::scene::Light;
using orvel::scene::Model;
namespace axis = orvel::scene::axis;

namespace {

// Turns go through float sines and cosines, so an exact zero is rarely reached: the cosine of 90
// degrees comes out near -4e-8. Equality would fail on that.
const float kCloseTolerance = 1e-5f;

void expectClose(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    support::expectNear(actual, expected, what, kCloseTolerance);
}

void expectClose(const glm::mat4& actual, const glm::mat4& expected, const char* what) {
    support::expectNear(actual, expected, what, kCloseTolerance);
}

// The w of 1 makes the matrix's translation column count. These matrices are affine, so w stays 1
// and can be dropped without a division.
glm::vec3 apply(const glm::mat4& matrix, const glm::vec3& point) {
    return glm::vec3(matrix * glm::vec4(point, 1.0f));
}

} // namespace

// The transforms need no GL: a lamp is a plain scene object.
TEST(SceneObjectTest, RotateTurnsAboutYForCodesZeroAndOneAndAboutXOtherwise) {
    // About Y by angle a, (x, 0, z) lands on (x cos a + z sin a, 0, z cos a - x sin a). So (1, 0,
    // 0) at 90 degrees gives (0, 0, -1), and (0, 0, 1) at -45 gives (-0.707, 0, 0.707).
    const struct {
        int axis;
        float degrees;
        glm::vec3 point;    // a point in the object's frame
        glm::vec3 expected; // where it lands
    } table[] = {
        {axis::kVertical, 90.0f, {1, 0, 0}, {0, 0, -1}},
        {axis::kVerticalRight, 90.0f, {1, 0, 0}, {0, 0, -1}},
        {axis::kVertical, 180.0f, {1, 0, 0}, {-1, 0, 0}},
        {axis::kVerticalRight, 180.0f, {1, 0, 0}, {-1, 0, 0}},
        {axis::kSide, 90.0f, {0, 1, 0}, {0, 0, 1}},
        // Any other code turns about X too.
        {2, 90.0f, {0, 1, 0}, {0, 0, 1}},
        {-1, 90.0f, {0, 1, 0}, {0, 0, 1}},
        {axis::kVertical, -45.0f, {0, 0, 1}, {-0.70710678f, 0, 0.70710678f}},
    };
    for (const auto& row : table) {
        // Turns accumulate in an object, so each row needs a fresh lamp.
        Light object(glm::mat4(1.0f), nullptr);
        // Moving before turning makes the model matrix T * R: the point is turned first and then
        // shifted. The first row gives (0, 0, -1) + (5, 0, 0) = (5, 0, -1). In the other order the
        // shift would be turned as well.
        object.translate(glm::vec3(5.0f, 0.0f, 0.0f));
        object.rotate(row.axis, row.degrees);
        SCOPED_TRACE(testing::Message() << "axis " << row.axis << ", " << row.degrees << " deg");
        expectClose(apply(object.rotationMatrix, row.point), row.expected, "rotation");
        expectClose(apply(object.modelMatrix, row.point),
                    row.expected + glm::vec3(5.0f, 0.0f, 0.0f), "model");
    }
}

TEST(SceneObjectTest, TransformsComposeInTheObjectsOwnFrame) {
    Light object(glm::mat4(1.0f), nullptr);
    EXPECT_EQ(object.rotationMatrix, glm::mat4(1.0f));
    EXPECT_FLOAT_EQ(object.radius, 0.8f);
    EXPECT_FLOAT_EQ(object.height, 2.0f);
    EXPECT_EQ(object.objectType, Scenery);
    EXPECT_FALSE(object.glow);

    object.translate(glm::vec3(1.0f, 2.0f, 3.0f));
    object.scale(glm::vec3(3.0f));
    object.translate(glm::vec3(1.0f, 0.0f, 0.0f)); // three times as far after scaling
    // The second move counts in scaled units: x = 1 + 3 * 1 = 4, while y and z keep the first
    // move.
    expectClose(glm::vec3(object.modelMatrix[3]), {4.0f, 2.0f, 3.0f}, "after scale");
    EXPECT_EQ(object.rotationMatrix, glm::mat4(1.0f)); // scale and translate leave it alone

    object.rotate(axis::kVertical, 90.0f);
    object.translate(glm::vec3(1.0f, 0.0f, 0.0f)); // along the turned, scaled x axis
    // After the quarter turn the object's x axis points along world -z and is still three long, so
    // z falls from 3 to 0 and x stays at 4.
    expectClose(glm::vec3(object.modelMatrix[3]), {4.0f, 2.0f, 0.0f}, "after rotate");
    object.rotate(axis::kVerticalRight, -90.0f);
    // Both codes turn about Y, so -90 with one undoes +90 with the other. The scale of 3 must not
    // show up in this matrix.
    expectClose(object.rotationMatrix, glm::mat4(1.0f), "rotations accumulate");
}

namespace {

// A GL context, the fixture program and a triangle model in a temporary folder.
class ModelObjectTest : public ::testing::Test {
  protected:
    ModelObjectTest()
        : context(8, 8), shader(fixture::buildProgram(folder, "model", fixture::kModelVertex,
                                                      fixture::kModelFragment)),
          cwd(folder.path) {
        // Written before any test body runs, since the tests load their models from these files.
        folder.write("Models/t/tri.obj", fixture::triangleObj());
        folder.write("Models/t/fixture.mtl", "newmtl m\nKd 1 1 1\n");
    }

    // The program goes in as a bare pointer; the fixture keeps owning it, which lets one program
    // serve several models in a test.
    std::unique_ptr<Model> load(int objectType, Shader* program) {
        return std::make_unique<Model>(glm::mat4(1.0f), objectType, program, "Models//t//tri.obj");
    }

    glm::vec3 uniform3(GLuint program, const char* name) {
        // A uniform that is not found leaves the -1 in place, so the comparison fails instead of
        // passing on a stray zero.
        glm::vec3 value(-1.0f);
        glGetUniformfv(program, glGetUniformLocation(program, name), &value[0]);
        return value;
    }

    glm::mat4 uniformMatrix(GLuint program, const char* name) {
        glm::mat4 value(-1.0f);
        // GLM and GL both store matrices column by column, so the sixteen floats are read straight
        // into place.
        glGetUniformfv(program, glGetUniformLocation(program, name), &value[0][0]);
        return value;
    }

    GLint uniformInt(GLuint program, const char* name) {
        GLint value = -1;
        glGetUniformiv(program, glGetUniformLocation(program, name), &value);
        return value;
    }

    // The order of these members matters. Building the program needs the context and the folder,
    // so both are declared before it. Destruction runs in reverse, which deletes the program while
    // its context still exists.
    GlTestContext context;
    TempDir folder;
    std::unique_ptr<Shader> shader;
    fixture::WorkingDirectory cwd;
};

} // namespace

TEST_F(ModelObjectTest, UpdateSpinsOnlyPickupsAt45DegreesPerSecond) {
    const struct {
        int objectType;
        bool spins;
    } table[] = {{Mouse, true},    {GreenMouse, true}, {HeroPart, false}, {Solid, false},
                 {Scenery, false}, {Heart, true},      {Clock, true}};
    // Half a second at 45 degrees per second is 22.5 degrees about Y.
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(22.5f), {0, 1, 0});
    for (const auto& row : table) {
        std::unique_ptr<Model> model = load(row.objectType, shader.get());
        // Moved off the origin first, so that the expected T * R tells a spin in place from an
        // orbit around the origin.
        model->translate(glm::vec3(0.0f, 0.0f, 7.0f));
        model->update(0.5f);
        SCOPED_TRACE(testing::Message() << "type " << row.objectType);
        const glm::mat4 expected = row.spins ? turned : glm::mat4(1.0f);
        expectClose(model->rotationMatrix, expected, "rotation");
        expectClose(model->modelMatrix,
                    glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, 7.0f)) * expected,
                    "model");
    }
}

TEST_F(ModelObjectTest, DrawSendsMatricesNormalMappingAndTheLight) {
    // The lamp is never drawn here, only read as a light source, so it needs no shader. Its
    // translation is the position the model has to send.
    Light lamp(glm::mat4(1.0f), nullptr);
    lamp.translate(glm::vec3(-20.0f, 30.0f, 15.0f));
    // Without a light the model falls back to a blue one at (1, 10, 0). The first row pins down
    // those values.
    const struct {
        const char* name;
        Light* light;
        glm::vec3 ambient, diffuse, position;
    } table[] = {
        {"no light", nullptr, {0, 0, 0.2f}, {0, 0, 0.5f}, {1, 10, 0}},
        {"lamp", &lamp, {0.2f, 0.2f, 0.2f}, {0.5f, 0.5f, 0.5f}, {-20, 30, 15}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Model> model = load(3, shader.get());
        model->light = row.light;
        model->translate(glm::vec3(1.0f, 2.0f, 3.0f));
        // Uneven factors make a mix-up of the two matrices visible: the inverse transpose has 0.5,
        // 0.25 and 0.125 on its diagonal, where the model matrix has 2, 4 and 8.
        model->scale(glm::vec3(2.0f, 4.0f, 8.0f));
        model->draw();
        const GLuint program = shader->program;
        expectClose(uniform3(program, "light.ambient"), row.ambient, "ambient");
        expectClose(uniform3(program, "light.diffuse"), row.diffuse, "diffuse");
        expectClose(uniform3(program, "light.specular"), {1, 1, 1}, "specular");
        expectClose(uniform3(program, "light.position"), row.position, "position");
        expectClose(model->lightPosition, row.position, "lightPosition");
        expectClose(uniformMatrix(program, "model"), model->modelMatrix, "model");
        expectClose(uniformMatrix(program, "t_i_model"),
                    glm::transpose(glm::inverse(model->modelMatrix)), "t_i_model");
        EXPECT_EQ(uniformInt(program, "normalMapping"), 1);
        EXPECT_EQ(uniformInt(program, "skybox"), orvel::scene::unit::kSky);

        model->toggleNormalMapping();
        // The toggle is checked in the program only after another draw, because drawing is what
        // sends the uniform.
        model->draw();
        EXPECT_EQ(uniformInt(program, "normalMapping"), 0);
        model->toggleNormalMapping();
        EXPECT_TRUE(model->normalMapping);
    }
    // Reading a uniform at an unknown location raises a GL error, so this also catches a misspelt
    // name in the checks above.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ModelObjectTest, DrawWithShaderFeedsTheSubstituteAndRestoresItsOwnProgram) {
    // Two objects, so that the model has more than one mesh to switch over and back. OBJ indices
    // start at 1 and run on across objects, hence 4 to 6 for the second face.
    folder.write("Models/t/two.obj", "mtllib fixture.mtl\n"
                                     "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 2 0 0\nv 3 0 0\nv 2 1 0\n"
                                     "vn 0 0 1\n"
                                     "o A\nf 1//1 2//1 3//1\no B\nf 4//1 5//1 6//1\n");
    std::unique_ptr<Shader> depth(
        fixture::buildProgram(folder, "depth", fixture::kModelVertex, fixture::kModelFragment));
    Model model(glm::mat4(1.0f), 3, shader.get(), "Models//t//two.obj");
    ASSERT_EQ(model.meshes.size(), 2u);
    model.translate(glm::vec3(4.0f, 5.0f, 6.0f));

    model.drawWithShader(depth.get());
    EXPECT_EQ(model.shader, shader.get());
    expectClose(uniformMatrix(depth->program, "model"), model.modelMatrix, "substitute model");
    // Uniforms are zero after linking, so a zero matrix shows that nothing was sent to the model's
    // own program.
    expectClose(uniformMatrix(shader->program, "model"), glm::mat4(0.0f), "own program untouched");
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    // Only the model's shader pointer is put back; GL still has the substitute bound. The next
    // draw must therefore bind its own program itself.
    EXPECT_EQ(static_cast<GLuint>(current), depth->program);

    // Every mesh draws with the model's own program again.
    model.draw();
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<GLuint>(current), shader->program);
}

TEST_F(ModelObjectTest, LightSendsItsColourAndPlacementAndIgnoresTheRest) {
    // The colour feeds the output, which keeps the linker from dropping the uniform as unused.
    const char* lampFragment = "#version 330 core\n"
                               "uniform vec3 lightColor;\n"
                               "out vec4 color;\n"
                               "void main() { color = vec4(lightColor, 1.0); }\n";
    std::unique_ptr<Shader> lampProgram(
        fixture::buildProgram(folder, "lamp", fixture::kModelVertex, lampFragment));
    Light lamp(glm::mat4(1.0f), shader.get());
    lamp.translate(glm::vec3(-20.0f, 30.0f, 15.0f));
    // Three different values, so that swapped channels would show.
    lamp.lightColor = glm::vec3(0.25f, 0.5f, 0.75f);

    lamp.drawWithShader(lampProgram.get());
    EXPECT_EQ(lamp.shader, shader.get());
    expectClose(uniform3(lampProgram->program, "lightColor"), lamp.lightColor, "lightColor");
    expectClose(uniformMatrix(lampProgram->program, "model"), lamp.modelMatrix, "model");

    lamp.draw(); // the model program has no "lightColor": only the matrix is sent
    expectClose(uniformMatrix(shader->program, "model"), lamp.modelMatrix, "model");

    const glm::mat4 before = lamp.modelMatrix;
    lamp.update(10.0f);
    lamp.toggleNormalMapping();
    lamp.setTextureFilter(GL_NEAREST, GL_NEAREST);
    // Compared exactly, without the tolerance: none of the calls above may touch the matrix, even
    // by rounding.
    EXPECT_EQ(lamp.modelMatrix, before);
    EXPECT_EQ(lamp.lightDirection, glm::vec3(0.0f));
    // GL ignores a value set at location -1, so the draw with a program lacking "lightColor"
    // leaves no error either.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
