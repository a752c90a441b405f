#include "render/Shader.h"

#include "platform/DataPath.h"
#include "platform/FatalError.h"

#include <fstream>
#include <iterator>
#include <vector>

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
    std::ifstream stream(file);
    if (!stream.good()) {
        platform::fatalError("Error: Could not load shader file " + file);
    }
    const std::string source((std::istreambuf_iterator<char>(stream)),
                             std::istreambuf_iterator<char>());
    stream.close();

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
    platform::fatalError(log.data());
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
