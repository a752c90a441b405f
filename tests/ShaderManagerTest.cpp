#include "render/ShaderManager.h"

#include "GlTestContext.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace {

const char* const kVertex = "#version 330 core\n"
                            "layout(location = 0) in vec3 position;\n"
                            "void main() { gl_Position = vec4(position, 1.0); }\n";
const char* const kFragment = "#version 330 core\n"
                              "out vec4 color;\n"
                              "void main() { color = vec4(1.0); }\n";

// A working directory holding a Shader folder with all sixteen programs, each valid
// unless a test replaces or removes one of its files.
class ShaderManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : ShaderManager::kShaderNames) {
            folder.write(std::string("Shader/") + name + ".vert", kVertex);
            folder.write(std::string("Shader/") + name + ".frag", kFragment);
        }
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    TempDir folder;
    std::filesystem::path previous;
};

using ShaderManagerDeathTest = ShaderManagerTest;

// Builds the registry in a context of its own, with standard output sent where the death
// test reads it.
void buildRegistry() {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    GlTestContext context;
    ShaderManager manager;
}

} // namespace

TEST_F(ShaderManagerTest, LoadsAllSixteenProgramsByName) {
    GlTestContext context;
    ShaderManager manager;
    ASSERT_EQ(manager.shaders.size(), 16u);
    for (const char* name : ShaderManager::kShaderNames) {
        Shader* shader = manager.getShader(name);
        GLint linked = GL_FALSE;
        glGetProgramiv(shader->program, GL_LINK_STATUS, &linked);
        EXPECT_TRUE(linked) << name;
        GLint attached = 0;
        glGetProgramiv(shader->program, GL_ATTACHED_SHADERS, &attached);
        EXPECT_EQ(attached, 2) << name; // stages stay attached after linking
    }
    EXPECT_THROW(manager.getShader("Basic"), std::out_of_range);
    EXPECT_THROW(manager.getShader(""), std::out_of_range);
}

TEST_F(ShaderManagerDeathTest, MissingFileNamesThePathLookedFor) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::filesystem::remove(folder.path / "Shader/Water.frag");
    EXPECT_EXIT(buildRegistry(), ::testing::ExitedWithCode(1),
                "Error: Could not load shader file Shader/Water\\.frag\n");
}

TEST_F(ShaderManagerDeathTest, FirstFailureInLoadOrderIsReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // "SkyBox" loads before "Font"; the vertex stage before the fragment stage.
    std::filesystem::remove(folder.path / "Shader/Font.vert");
    std::filesystem::remove(folder.path / "Shader/SkyBox.frag");
    std::filesystem::remove(folder.path / "Shader/SkyBox.vert");
    EXPECT_EXIT(buildRegistry(), ::testing::ExitedWithCode(1),
                "Error: Could not load shader file Shader/SkyBox\\.vert\n");
}

TEST_F(ShaderManagerDeathTest, CompileErrorPrintsTheLog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    folder.write("Shader/Shadow.frag", "#version 330 core\nvoid main() { undeclared = 1; }\n");
    EXPECT_EXIT(buildRegistry(), ::testing::ExitedWithCode(1), "undeclared");
}

TEST_F(ShaderManagerDeathTest, EmptySourceFailsToCompile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    folder.write("Shader/Font.vert", "");
    EXPECT_EXIT(buildRegistry(), ::testing::ExitedWithCode(1), "");
}

TEST_F(ShaderManagerDeathTest, LinkErrorPrintsTheLog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Compiles on its own, but a stage without main() cannot be linked.
    folder.write("Shader/DiffuseMaterial.frag", "#version 330 core\n"
                                                "out vec4 color;\n"
                                                "void shade() { color = vec4(1.0); }\n");
    EXPECT_EXIT(buildRegistry(), ::testing::ExitedWithCode(1), "lacks `main'");
}
