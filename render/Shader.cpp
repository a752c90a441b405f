#include "render/Shader.h"

#include "platform/DataPath.h"
#include "platform/FatalError.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// The folder below the working directory that holds the programs.
constexpr const char* kShaderFolder = "Shader";

// Reads a whole regular file; false for anything else (missing, a folder, unreadable).
bool readSource(const std::string& file, std::string& source) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream.good()) {
        return false;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) {
        return false;
    }
    source = text.str();
    return true;
}

// Where the game's data folder is, for a game started from somewhere else: beside the
// executable in a build tree, or in share/lidorra of an installed game.
std::string dataFolderHint() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string advice = "The game runs from its data folder, the one that holds Shader, "
                               "Models and Media";
    if (error) {
        return advice + ".";
    }
    const std::filesystem::path here = executable.parent_path();
    for (const std::filesystem::path& candidate :
         {here / "data", here.parent_path().parent_path() / "share" / "lidorra"}) {
        if (std::filesystem::is_directory(candidate / kShaderFolder, error)) {
            return advice + ": " + candidate.lexically_normal().string();
        }
    }
    return advice + ".";
}

} // namespace

Shader::Shader(const std::string& vertexPath, const std::string& fragmentPath) {
    program = glCreateProgram();
    if (program == 0) {
        platform::fatalError("Error: Could not create program");
    }
    compileStage(vertexPath, GL_VERTEX_SHADER, vertexShader);
    compileStage(fragmentPath, GL_FRAGMENT_SHADER, fragmentShader);
    link();
}

void Shader::compileStage(const std::string& path, GLenum stageType, GLuint& out) {
    // The message names the file actually looked for.
    const std::string file = platform::nativePath(path);
    std::string source;
    if (!readSource(file, source)) {
        std::string line = "Error: Could not load shader file " + file;
        if (!std::filesystem::is_directory(kShaderFolder)) {
            line += "\n" + dataFolderHint();
        }
        platform::fatalError(line);
    }

    out = glCreateShader(stageType);
    if (out == 0) {
        platform::fatalError("Error: Could not create shader", false);
    }
    const char* text = source.c_str();
    glShaderSource(out, 1, &text, nullptr);
    glCompileShader(out);

    GLint compiled = GL_FALSE;
    glGetShaderiv(out, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        return;
    }
    GLint length = 0;
    glGetShaderiv(out, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(length > 0 ? length : 1, '\0');
    glGetShaderInfoLog(out, static_cast<GLsizei>(log.size()), nullptr, log.data());
    platform::fatalError("Error: Could not compile shader file " + file + "\n" + log.data());
}

void Shader::link() {
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) {
        return;
    }
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(length > 0 ? length : 1, '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    platform::fatalError(log.data(), false);
}
