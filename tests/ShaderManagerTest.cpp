#include "render/ShaderManager.h"

#include "GlTestContext.h"
#include "TempDir.h"
#include "platform/GlHeaders.h"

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

// A program added under a name of its own is built from the stages it names; a name added
// again replaces its program, and the one it had is deleted, not left behind.
TEST_F(ShaderManagerTest, AddedProgramsAreRegisteredAndReplacedWhole) {
    GlTestContext context;
    ShaderManager manager;
    folder.write("Shader/Other.frag", kFragment);
    manager.addShader("Mixed", "SkyBox", "Other");
    ASSERT_EQ(manager.shaders.size(), 17u);
    const GLuint first = manager.getShader("Mixed")->program;
    EXPECT_TRUE(glIsProgram(first));

    manager.addShader("Mixed", "Water", "Other");
    EXPECT_EQ(manager.shaders.size(), 17u);
    EXPECT_NE(manager.getShader("Mixed")->program, first);
    EXPECT_FALSE(glIsProgram(first)) << "the replaced program is deleted";

    const GLuint water = manager.getShader("Water")->program;
    manager.addShader("Water");
    EXPECT_FALSE(glIsProgram(water));
    EXPECT_TRUE(glIsProgram(manager.getShader("Water")->program));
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

// Programs share code through `#include "Name.glsl"` lines naming files of the program folder.
TEST_F(ShaderManagerTest, IncludedLibrariesAndDefinesBuildIntoThePrograms) {
    folder.write("Shader/Tint.glsl", "vec4 tint() {\n"
                                     "#ifdef BRIGHT\n"
                                     "    return vec4(1.0);\n"
                                     "#else\n"
                                     "    return vec4(0.5);\n"
                                     "#endif\n"
                                     "}\n");
    folder.write("Shader/Font.frag", "#version 330 core\n"
                                     "#include \"Tint.glsl\"\n"
                                     "out vec4 color;\n"
                                     "void main() { color = tint(); }\n");
    GlTestContext context;
    ShaderManager manager;
    GLint linked = GL_FALSE;
    glGetProgramiv(manager.getShader("Font")->program, GL_LINK_STATUS, &linked);
    EXPECT_TRUE(linked);

    // A program opened by a full path from another working directory (as the fuzzers do)
    // finds its library beside it.
    std::filesystem::current_path(previous);
    Shader elsewhere((folder.path / "Shader/Font.vert").string(),
                     (folder.path / "Shader/Font.frag").string());
    glGetProgramiv(elsewhere.program, GL_LINK_STATUS, &linked);
    EXPECT_TRUE(linked);
    std::filesystem::current_path(folder.path);

    // The defines follow the #version line; #line keeps messages on the files' own lines.
    const std::string expanded =
        Shader::expandSource("#version 330 core\n#include \"Tint.glsl\"\nvoid main() {}\n",
                             "#define BRIGHT\n", "Shader/X.frag");
    EXPECT_EQ(
        expanded.rfind("#version 330 core\n#define BRIGHT\n#line 2 0\n#line 1 1\nvec4 tint", 0), 0u)
        << expanded;
    EXPECT_NE(expanded.find("}\n#line 3 0\nvoid main() {}\n"), std::string::npos) << expanded;

    // For WebGL the #version line becomes GLSL ES's with default precisions; the program's
    // own lines keep their numbers, with defines or without.
    for (const std::string defines : {"#define BRIGHT\n", ""}) {
        const std::string es =
            Shader::expandSource("#version 330 core\nvoid main() {}\n", defines, "Shader/X.frag",
                                 nullptr, Shader::Dialect::Es300);
        EXPECT_EQ(es.rfind("#version 300 es\nprecision highp float;\n", 0), 0u) << es;
        EXPECT_NE(es.find("precision highp samplerCube;\n" + defines + "#line 2 0\nvoid main"),
                  std::string::npos)
            << es;
        EXPECT_EQ(es.find("330"), std::string::npos) << es;
    }
}

TEST_F(ShaderManagerDeathTest, ACompileErrorInALibraryNamesItsOwnLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    folder.write("Shader/Broken.glsl", "// a library\nfloat broken() { return undeclared; }\n");
    folder.write("Shader/Water.frag", "#version 330 core\n#include \"Broken.glsl\"\n"
                                      "out vec4 color;\nvoid main() { color = vec4(broken()); }\n");
    // Mesa writes "source:line(column)": line 2 is the library's own line (in the expanded
    // source the error sits on line 4).
    EXPECT_EXIT(buildRegistry(), ::testing::ExitedWithCode(1),
                ":2\\([0-9]+\\): error: `undeclared' undeclared");
}

TEST_F(ShaderManagerDeathTest, NestedIncludesNameTheInnermostFileAndLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Water.frag includes Outer.glsl, which includes Inner.glsl.
    const struct {
        const char* what;
        const char* inner; // Inner.glsl's text; null: no such file
        const char* outerInclude;
        const char* message;
    } cases[] = {
        {"compile error", "// inner\n\nfloat inner() { return vec3(1.0); }\n", "Inner.glsl",
         "Shader/Inner\\.glsl:3\\([0-9]+\\): error: `return' with wrong type"},
        {"missing", nullptr, "Gone.glsl",
         "Could not load shader file Shader/Gone\\.glsl\nShader/Outer\\.glsl:2: included here"},
        {"loop", "#include \"Outer.glsl\"\n", "Inner.glsl",
         "Shader/Inner\\.glsl:1: includes nest too deep or in a loop: Outer\\.glsl"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(folder.path / "Shader/Inner.glsl");
        if (c.inner != nullptr) {
            folder.write("Shader/Inner.glsl", c.inner);
        }
        folder.write("Shader/Outer.glsl", std::string("// outer\n#include \"") + c.outerInclude +
                                              "\"\nfloat outer() { return 1.0; }\n");
        folder.write("Shader/Water.frag",
                     "#version 330 core\n#include \"Outer.glsl\"\n"
                     "out vec4 color;\nvoid main() { color = vec4(outer()); }\n");
        EXPECT_EXIT(buildRegistry(), ::testing::ExitedWithCode(1), c.message) << c.what;
    }
}

TEST_F(ShaderManagerDeathTest, IncludesOutsideTheProgramFolderAreRefused) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* include;
        const char* message;
    } cases[] = {
        {"Missing.glsl", "Error: Could not load shader file Shader/Missing\\.glsl\n"},
        {"../Escape.glsl",
         "only a file of the program's own folder can be included: \\.\\./Escape"},
        {"sub/Deeper.glsl", "only a file of the program's own folder can be included: sub/Deeper"},
    };
    folder.write("Escape.glsl", "// outside the program folder\n");
    for (const auto& c : cases) {
        folder.write("Shader/Water.frag", std::string("#version 330 core\n#include \"") +
                                              c.include + "\"\nvoid main() {}\n");
        EXPECT_EXIT(buildRegistry(), ::testing::ExitedWithCode(1), c.message) << c.include;
    }
}
