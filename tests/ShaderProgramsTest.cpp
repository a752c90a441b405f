#include "render/ShaderManager.h"

#include "GlTestContext.h"
#include "platform/GlHeaders.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Programs drawn through a model's vertex array (and the lamp's): the mesh binds "position"
// and "normal" by name and ends the game if either is missing, and the shadow pass feeds its
// depth program through the same locations.
const char* const kModelPrograms[] = {
    "BasicTexture", "EnvironmentalMap", "LampLighting", "SimpleDepthShader", "Shadow",
    "NormalMap",    "NormalMapGreen",   "Water",        "DiffuseNormalMap",  "DiffuseMaterial"};

// Programs that draw a screen quad: attribute 0 is the clip-space corner, 1 the texture coordinate.
const char* const kScreenPrograms[] = {"FrameBufferScreen", "HorizontalGlowBufferScreen",
                                       "VerticalGlowBufferScreen", "DepthBufferDebug"};

// Runs in the game's working directory, data/, as the game does.
class ShaderProgramsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(LIDORRA_DATA_DIR);
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    std::filesystem::path previous;
};

GLint attribute(Shader* shader, const char* name) {
    return glGetAttribLocation(shader->program, name);
}

} // namespace

TEST_F(ShaderProgramsTest, AllSixteenBuildThroughTheRegistry) {
    GlTestContext context;
    ShaderManager manager; // ends the test process with the compiler's log on any failure
    ASSERT_EQ(manager.shaders.size(), 16u);
    for (const auto& entry : manager.shaders) {
        GLint linked = GL_FALSE;
        glGetProgramiv(entry.second->program, GL_LINK_STATUS, &linked);
        EXPECT_TRUE(linked) << entry.first;
        glValidateProgram(entry.second->program);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The browser build compiles the same sources as GLSL ES 3.00 for WebGL 2. Mesa takes that
// language too, with its own rules (precisions, no implicit conversions, no border colours):
// every program the game builds, the shadow pass's cut-out program among them, must build so.
TEST_F(ShaderProgramsTest, EveryProgramAlsoBuildsAsGlslEs) {
    GlTestContext context;
    std::vector<std::pair<std::string, std::string>> stages = {
        {"SimpleDepthShader", "CutOutDepthShader"}};
    for (const char* name : ShaderManager::kShaderNames) {
        stages.emplace_back(name, name);
    }
    for (const auto& [vertex, fragment] : stages) {
        // Ends the test process with the compiler's log on any failure.
        Shader shader("Shader\\" + vertex + ".vert", "Shader\\" + fragment + ".frag", "",
                      Shader::Dialect::Es300);
        GLint linked = GL_FALSE;
        glGetProgramiv(shader.program, GL_LINK_STATUS, &linked);
        EXPECT_TRUE(linked) << fragment;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ShaderProgramsTest, ModelProgramsKeepTheMeshAttributesAtFixedLocations) {
    GlTestContext context;
    ShaderManager manager;
    for (const char* name : kModelPrograms) {
        Shader* shader = manager.getShader(name);
        EXPECT_EQ(attribute(shader, "position"), 0) << name;
        EXPECT_EQ(attribute(shader, "normal"), 1) << name;
        // Optional attributes, when used, sit where the other programs expect them.
        const GLint texCoords = attribute(shader, "texCoords");
        EXPECT_TRUE(texCoords == -1 || texCoords == 2) << name;
        const GLint tangent = attribute(shader, "tangent");
        EXPECT_TRUE(tangent == -1 || tangent == 3) << name;
    }
    for (const char* name : {"NormalMap", "NormalMapGreen", "DiffuseNormalMap"}) {
        EXPECT_EQ(attribute(manager.getShader(name), "tangent"), 3) << name;
    }
}

TEST_F(ShaderProgramsTest, ScreenProgramsReadCornerAndTextureCoordinate) {
    GlTestContext context;
    ShaderManager manager;
    for (const char* name : kScreenPrograms) {
        Shader* shader = manager.getShader(name);
        EXPECT_EQ(attribute(shader, "position"), 0) << name;
        EXPECT_EQ(attribute(shader, "uv"), 1) << name;
    }
}

TEST_F(ShaderProgramsTest, ProgramsDeclareTheUniformsTheGameSends) {
    GlTestContext context;
    ShaderManager manager;
    struct Expectation {
        const char* program;
        std::vector<const char*> uniforms;
    };
    const std::vector<const char*> lit = {
        "model",         "t_i_model",     "view_proj",      "lightSpaceMatrix",
        "shadowMap",     "skyFill",       "cameraPos",      "light.position",
        "light.ambient", "light.diffuse", "light.specular", "material.texture_diffuse1"};
    const Expectation expectations[] = {
        {"Shadow", lit},
        {"DiffuseMaterial", lit},
        {"EnvironmentalMap", lit},
        {"NormalMap", lit},
        {"NormalMapGreen", lit},
        {"DiffuseNormalMap", lit},
        {"Water", lit},
        {"Shadow", {"material.specularInAlpha", "material.specularLevel", "material.shininess"}},
        {"NormalMap", {"normalMapping", "material.texture_normal1"}},
        {"NormalMapGreen", {"normalMapping", "material.texture_normal1"}},
        {"DiffuseNormalMap", {"normalMapping", "material.texture_normal1"}},
        {"Water", {"time", "skybox"}},
        {"EnvironmentalMap", {"skybox"}},
        {"SimpleDepthShader", {"lightSpaceMatrix", "model"}},
        {"SkyBox", {"view_proj", "model", "skybox"}},
        {"Font", {"projection", "textColor"}},
        {"LampLighting", {"lightColor", "model"}},
        {"HorizontalGlowBufferScreen", {"width"}},
        {"VerticalGlowBufferScreen", {"height"}},
    };
    for (const Expectation& e : expectations) {
        Shader* shader = manager.getShader(e.program);
        for (const char* uniform : e.uniforms) {
            const GLint location = glGetUniformLocation(shader->program, uniform);
            EXPECT_NE(location, -1) << e.program << " " << uniform;
            // The kept locations: each name its own, asked first or again, from a temporary
            // string or not; a name the program lacks stays -1.
            EXPECT_EQ(shader->uniform(std::string(uniform)), location)
                << e.program << " " << uniform;
            EXPECT_EQ(shader->uniform(uniform), location) << e.program << " " << uniform;
        }
        EXPECT_EQ(shader->uniform("noSuchUniform"), -1) << e.program;
    }
}
