/*
 * Draws small meshes into real GL contexts and reads back what they left behind: sampler units, a
 * pixel, the bound textures, the active unit and the vertex array layout. Each test opens its own
 * context first, then links a program from the sources here, builds the mesh against it and only
 * then draws or queries. The helpers supply a triangle, textures of one colour and texture
 * records. The death tests at the end build a mesh on a program that lacks a needed attribute and
 * expect the process to exit.
 */
#include "render/Mesh.h"
#include "render/TextureUnits.h"

#include "GlTestContext.h"
#include "SceneFixture.h"
#include "TempDir.h"
#include "platform/GlHeaders.h"

#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using orvel::scene::mesh::Mesh;
using orvel::scene::mesh::Texture;
using orvel::scene::mesh::Vertex;

namespace {

// A full-screen triangle whose colour takes red from the first diffuse map, green from the
// second and blue from the normal map, so a texture on the wrong unit shows as a missing
// channel.
const char* const kChannelFragment =
    "#version 330 core\n"
    "struct Material {\n"
    "    sampler2D texture_diffuse1;\n"
    "    sampler2D texture_diffuse2;\n"
    "    sampler2D texture_normal1;\n"
    "    float shininess;\n"
    "};\n"
    "uniform Material material;\n"
    "in vec2 uv;\n"
    "out vec4 color;\n"
    "void main() {\n"
    "    color = vec4(texture(material.texture_diffuse1, uv).r,\n"
    "                 texture(material.texture_diffuse2, uv).g,\n"
    "                 texture(material.texture_normal1, uv).b, material.shininess / 40.0);\n"
    "}\n";

// Reads no input and no sampler, so it links with vertex stages that pass nothing on.
const char* const kPassFragment = "#version 330 core\n"
                                  "out vec4 color;\n"
                                  "void main() { color = vec4(1.0); }\n";

// The long edge runs from (3, -1) to (-1, 3), through the corner (1, 1), so one triangle covers
// the whole clip square. The three corners share one texture coordinate, so each fragment samples
// the same point.
std::vector<Vertex> fullScreenTriangle() {
    const glm::vec3 normal(0.0f, 0.0f, 1.0f);
    const glm::vec3 tangent(1.0f, 0.0f, 0.0f);
    return {{{-1.0f, -1.0f, 0.0f}, normal, {0.5f, 0.5f}, tangent},
            {{3.0f, -1.0f, 0.0f}, normal, {0.5f, 0.5f}, tangent},
            {{-1.0f, 3.0f, 0.0f}, normal, {0.5f, 0.5f}, tangent}};
}

// A 1 x 1 texture of one colour.
GLuint solidTexture(GLubyte r, GLubyte g, GLubyte b) {
    const GLubyte texel[4] = {r, g, b, 255};
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    // The default minifying filter expects mipmaps. With only level 0 uploaded the texture would
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

// The type is the sampler name without its number: two records of "texture_diffuse" are matched to
// texture_diffuse1 and texture_diffuse2.
Texture texture(GLuint id, const char* type, const char* path) {
    Texture record;
    record.id = id;
    record.type = type;
    record.path = path;
    return record;
}

// A name the program lacks has location -1; the query then fails and leaves the initial -1, which
// cannot pass for unit 0.
GLint samplerValue(GLuint program, const char* name) {
    GLint value = -1;
    glGetUniformiv(program, glGetUniformLocation(program, name), &value);
    return value;
}

} // namespace

// Units count through the whole texture list, while the number in a sampler's name counts within
// its type: the normal map is third, so it takes unit 2 but is still texture_normal1.
TEST(MeshTest, TexturesBindToUnitsInOrderUnderTheirSamplerNames) {
    GlTestContext context(8, 8);
    TempDir folder;
    std::unique_ptr<Shader> shader(
        fixture::buildProgram(folder, "channels", fixture::kModelVertex, kChannelFragment));
    // Every sampler starts on a unit the mesh must overwrite.
    glUseProgram(shader->program);
    for (const char* name :
         {"material.texture_diffuse1", "material.texture_diffuse2", "material.texture_normal1"}) {
        // Nothing is bound to unit 7, so a sampler left there would read black and its channel
        // would come out 0.
        glUniform1i(glGetUniformLocation(shader->program, name), 7);
    }
    const GLuint red = solidTexture(255, 0, 0);
    const GLuint green = solidTexture(0, 255, 0);
    const GLuint blue = solidTexture(0, 0, 255);
    Mesh mesh(shader.get(), fullScreenTriangle(), {0, 1, 2},
              {texture(red, "texture_diffuse", "r.png"), texture(green, "texture_diffuse", "g.png"),
               texture(blue, "texture_normal", "b.png")});
    // Goes to the program in use, set above. A matrix uniform starts as all zeros, so the identity
    // has to be sent before the draw.
    glUniformMatrix4fv(glGetUniformLocation(shader->program, "model"), 1, GL_FALSE,
                       &glm::mat4(1.0f)[0][0]);

    // Clearing alpha to 0 as well means that a 255 in any channel can only come from the draw.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    mesh.draw(shader.get());

    EXPECT_EQ(samplerValue(shader->program, "material.texture_diffuse1"), 0);
    EXPECT_EQ(samplerValue(shader->program, "material.texture_diffuse2"), 1);
    EXPECT_EQ(samplerValue(shader->program, "material.texture_normal1"), 2);
    GLfloat shininess = 0.0f;
    glGetUniformfv(shader->program, glGetUniformLocation(shader->program, "material.shininess"),
                   &shininess);
    // The shader divides by 40, so this value gives alpha 1.0, read below as 255; an unset
    // shininess would give 0.
    EXPECT_FLOAT_EQ(shininess, 40.0f);

    GLubyte pixel[4] = {0, 0, 0, 0};
    glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Each texture is full in one channel only. With the two diffuse maps swapped, red would be
    // taken from the green texture and be 0.
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 255);
    EXPECT_EQ(pixel[2], 255);
    EXPECT_EQ(pixel[3], 255);

    // Afterwards the units are empty and the last one touched stays active.
    for (GLint unit = orvel::scene::unit::kFirstMap;
         unit < orvel::scene::unit::kFirstMap + orvel::scene::unit::kMeshMaps; ++unit) {
        // The binding query answers for the active unit only, so each unit is made active before
        // it is asked.
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint bound = -1;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(bound, 0) << "unit " << unit;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(MeshTest, TheActiveUnitIsLeftAtTheLastTextureOrUnchanged) {
    GlTestContext context(8, 8);
    TempDir folder;
    std::unique_ptr<Shader> shader(
        fixture::buildProgram(folder, "model", fixture::kModelVertex, kPassFragment));
    Mesh bare(shader.get(), fullScreenTriangle(), {}, {});
    // The program has no samplers, so their locations are -1, and setting a uniform there is
    // ignored without a GL error.
    Mesh textured(shader.get(), fullScreenTriangle(), {0, 1, 2},
                  {texture(solidTexture(1, 2, 3), "texture_specular", "s.png"),
                   texture(solidTexture(1, 2, 3), "texture_specular", "t.png")});

    // Neither the default unit 0 nor the unit 1 expected later, so a draw that touches the active
    // unit shows.
    glActiveTexture(GL_TEXTURE5);
    bare.draw(shader.get()); // no textures and an empty index list: a draw of nothing
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE5);

    textured.draw(shader.get());
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    // Two textures take units 0 and 1. Going back to unit 0 after the draw would fail here.
    EXPECT_EQ(active, GL_TEXTURE1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The building program reads neither texture coordinates nor tangents; the vertex array
// feeds them all the same, for the other programs that draw the mesh.
TEST(MeshTest, ProgramWithoutTextureCoordinatesOrTangentsStillBuilds) {
    GlTestContext context(8, 8);
    TempDir folder;
    // The normal is scaled down but still used; otherwise the linker would drop it and the lookup
    // would find no such attribute.
    const char* vertex = "#version 330 core\n"
                         "layout(location = 0) in vec3 position;\n"
                         "layout(location = 1) in vec3 normal;\n"
                         "void main() { gl_Position = vec4(position + 0.001 * normal, 1.0); }\n";
    std::unique_ptr<Shader> shader(fixture::buildProgram(folder, "plain", vertex, kPassFragment));
    Mesh mesh(shader.get(), fullScreenTriangle(), {0, 1, 2}, {});

    // Eleven floats of 4 bytes, 3 + 3 + 2 + 3, with no padding; this is also the stride expected
    // below.
    EXPECT_EQ(sizeof(Vertex), 44u);
    glBindVertexArray(mesh.VAO);
    // Offsets are in bytes: the normal follows 3 floats (12), the texture coordinates 6 (24) and
    // the tangent 8 (32).
    const struct {
        GLuint location;
        GLint enabled;
        GLint size;
        GLint offset;
    } table[] = {{0, GL_TRUE, 3, 0}, {1, GL_TRUE, 3, 12}, {2, GL_TRUE, 2, 24}, {3, GL_TRUE, 3, 32}};
    for (const auto& row : table) {
        GLint enabled = -1;
        glGetVertexAttribiv(row.location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        EXPECT_EQ(enabled, row.enabled) << "location " << row.location;
        if (!row.enabled) {
            continue;
        }
        GLint size = 0, stride = 0;
        void* offset = nullptr;
        glGetVertexAttribiv(row.location, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
        glGetVertexAttribiv(row.location, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
        // For an attribute fed from a buffer, the pointer is really a byte offset into that
        // buffer, hence the cast to an integer.
        glGetVertexAttribPointerv(row.location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
        EXPECT_EQ(size, row.size);
        EXPECT_EQ(stride, 44);
        EXPECT_EQ(reinterpret_cast<intptr_t>(offset), row.offset);
    }
    GLint elements = 0;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elements);
    EXPECT_EQ(static_cast<GLuint>(elements), mesh.EBO); // recorded in the vertex array
    glBindVertexArray(0);
}

namespace {

struct MissingAttribute {
    // Also becomes the end of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    const char* vertex;
    // Matched as a regular expression anywhere in the child's error output.
    const char* line;
};

// Names the case in failure messages.
void PrintTo(const MissingAttribute& row, std::ostream* out) {
    *out << row.name;
}

// Googletest runs suites whose names end in DeathTest before the others.
class MeshDeathTest : public ::testing::TestWithParam<MissingAttribute> {};

// Builds a mesh against the case's program in a context of its own, with standard output
// sent where the death test reads it.
void buildMesh(const char* vertex) {
    // Comes first, so that nothing is printed before the redirection. It runs in the death test's
    // child process, which leaves the parent's output as it was.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    GlTestContext context(8, 8);
    TempDir folder;
    std::unique_ptr<Shader> shader = fixture::buildProgram(folder, "broken", vertex, kPassFragment);
    Mesh mesh(shader.get(), fullScreenTriangle(), {0, 1, 2}, {});
}

} // namespace

TEST_P(MeshDeathTest, ProgramWithoutARequiredAttributeEndsTheProgram) {
    // The child starts the test binary afresh instead of going on from a fork, so it inherits no
    // threads or GL state from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(buildMesh(GetParam().vertex), ::testing::ExitedWithCode(1), GetParam().line);
}

// Each program lacks just one required attribute, so the expected line shows which check ended the
// process.
INSTANTIATE_TEST_SUITE_P(
    Attributes, MeshDeathTest,
    ::testing::Values(MissingAttribute{"NoPosition",
                                       "#version 330 core\n"
                                       "layout(location = 1) in vec3 normal;\n"
                                       "void main() { gl_Position = vec4(normal, 1.0); }\n",
                                       "Error: shader could not load position\n"},
                      MissingAttribute{"NoNormal",
                                       "#version 330 core\n"
                                       "layout(location = 0) in vec3 position;\n"
                                       "void main() { gl_Position = vec4(position, 1.0); }\n",
                                       "Error: shader could not load normals\n"},
                      // Declared but unused: the linker drops it, so it counts as absent.
                      MissingAttribute{"UnusedNormal",
                                       "#version 330 core\n"
                                       "layout(location = 0) in vec3 position;\n"
                                       "layout(location = 1) in vec3 normal;\n"
                                       "void main() { gl_Position = vec4(position, 1.0); }\n",
                                       "Error: shader could not load normals\n"}),
    [](const ::testing::TestParamInfo<MissingAttribute>& info) { return info.param.name; });
