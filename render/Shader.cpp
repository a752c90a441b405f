#include "render/Shader.h"

#include "platform/DataPath.h"
#include "platform/GlHeaders.h"
#include "platform/Report.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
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

// The name in a line `#include "Name.glsl"`, or empty when the line is no include.
std::string includedName(const std::string& line) {
    static const std::string kDirective = "#include \"";
    const std::string::size_type start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, kDirective.size(), kDirective) != 0) {
        return "";
    }
    const std::string::size_type open = start + kDirective.size();
    const std::string::size_type close = line.find('"', open);
    return close == std::string::npos ? "" : line.substr(open, close - open);
}

} // namespace

namespace {

// How deep includes may nest: a library including a library is common, eight deep is a loop
// or a mistake.
constexpr int kDeepestInclude = 8;

// What stands in place of a program's #version line (`line`, without its line end) in
// `dialect`. GLSL ES gives fragment stages no default precision for floats or shadow samplers;
// high precision everywhere computes as the desktop does.
std::string versionLines(const std::string& line, Shader::Dialect dialect) {
    if (dialect == Shader::Dialect::Core330) {
        return line + "\n";
    }
    return "#version 300 es\n"
           "precision highp float;\n"
           "precision highp int;\n"
           "precision highp sampler2D;\n"
           "precision highp sampler2DShadow;\n"
           "precision highp samplerCube;\n";
}

// Appends `source` (the file `file`, number `index` among the sources) to `expanded` with its
// includes in place. `chain` holds the files being expanded, outermost first.
void expandInto(std::string& expanded, const std::string& source, const std::string& defines,
                const std::string& file, int index, std::vector<std::string>& names,
                std::vector<std::string>& chain, Shader::Dialect dialect) {
    std::istringstream lines(source);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        const std::string name = includedName(line);
        if (name.empty() && index == 0 && lineNumber == 1 && line.rfind("#version", 0) == 0) {
            expanded += versionLines(line, dialect);
            // Several lines in place of one: the program's own lines are numbered on from 2.
            if (!defines.empty() || dialect != Shader::Dialect::Core330) {
                expanded += defines + "#line 2 0\n";
            }
            continue;
        }
        if (name.empty()) {
            expanded += line + "\n";
            continue;
        }
        const std::string where = file + ":" + std::to_string(lineNumber) + ": ";
        // Only files beside the program itself: a name is never a path.
        if (name.find_first_of("/\\") != std::string::npos || name[0] == '.') {
            platform::fatalError(
                "Error: Could not compile shader file " + chain.front() + "\n" + where +
                "only a file of the program's own folder can be included: " + name);
        }
        const std::filesystem::path folder = std::filesystem::path(chain.front()).parent_path();
        const std::string included = (folder / name).string();
        if (std::find(chain.begin(), chain.end(), included) != chain.end() ||
            static_cast<int>(chain.size()) > kDeepestInclude) {
            platform::fatalError("Error: Could not compile shader file " + chain.front() + "\n" +
                                 where + "includes nest too deep or in a loop: " + name);
        }
        std::string library;
        if (!readSource(included, library)) {
            platform::fatalError("Error: Could not load shader file " + included + "\n" + where +
                                 "included here");
        }
        // #line keeps the compiler's messages pointing at the right file and line: the
        // program's own lines are source 0, the included files 1, 2, ...
        names.push_back(included);
        const int libraryIndex = static_cast<int>(names.size()) - 1;
        expanded += "#line 1 " + std::to_string(libraryIndex) + "\n";
        chain.push_back(included);
        expandInto(expanded, library, defines, included, libraryIndex, names, chain, dialect);
        chain.pop_back();
        expanded += "#line " + std::to_string(lineNumber + 1) + " " + std::to_string(index) + "\n";
    }
}

} // namespace

std::string Shader::expandSource(const std::string& source, const std::string& defines,
                                 const std::string& file, std::vector<std::string>* sourceNames,
                                 Dialect dialect) {
    std::vector<std::string> names{file};
    std::vector<std::string> chain{file};
    std::string expanded;
    expandInto(expanded, source, defines, file, 0, names, chain, dialect);
    if (sourceNames != nullptr) {
        *sourceNames = std::move(names);
    }
    return expanded;
}

std::string Shader::nameSources(const std::string& log,
                                const std::vector<std::string>& sourceNames) {
    // Mesa writes "2:14(5): error: ...": source 2, line 14, column 5.
    std::istringstream lines(log);
    std::string named;
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t colon = line.find(':');
        const std::size_t paren = line.find('(');
        const auto digits = [&](std::size_t from, std::size_t to) {
            return to > from && std::all_of(line.begin() + from, line.begin() + to,
                                            [](char c) { return c >= '0' && c <= '9'; });
        };
        if (colon != std::string::npos && paren != std::string::npos && colon < paren &&
            digits(0, colon) && digits(colon + 1, paren)) {
            // More digits than any source count has cannot name one.
            std::size_t source = sourceNames.size();
            if (colon <= 9) {
                source = std::stoul(line.substr(0, colon));
            }
            if (source < sourceNames.size()) {
                line = sourceNames[source] + line.substr(colon);
            }
        }
        named += line + "\n";
    }
    return named;
}

Shader::Shader(const std::string& vertexPath, const std::string& fragmentPath,
               const std::string& defines, Dialect dialect)
    : defines(defines), dialect(dialect) {
    program = glCreateProgram();
    if (program == 0) {
        platform::fatalError("Error: Could not create program");
    }
    compileStage(vertexPath, GL_VERTEX_SHADER, vertexShader);
    compileStage(fragmentPath, GL_FRAGMENT_SHADER, fragmentShader);
    link();
}

Shader::~Shader() {
    glDeleteProgram(program);
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
}

Shader::Shader(Shader&& other) noexcept
    : program(std::exchange(other.program, 0)), vertexShader(std::exchange(other.vertexShader, 0)),
      fragmentShader(std::exchange(other.fragmentShader, 0)), defines(std::move(other.defines)),
      dialect(other.dialect), uniformLocations(std::move(other.uniformLocations)) {}

Shader& Shader::operator=(Shader&& other) noexcept {
    if (this != &other) {
        const Shader old(std::move(*this)); // frees the names this one held
        program = std::exchange(other.program, 0);
        vertexShader = std::exchange(other.vertexShader, 0);
        fragmentShader = std::exchange(other.fragmentShader, 0);
        defines = std::move(other.defines);
        dialect = other.dialect;
        uniformLocations = std::move(other.uniformLocations);
    }
    return *this;
}

GLint Shader::uniform(std::string_view name) {
    const auto known = uniformLocations.find(name);
    if (known != uniformLocations.end()) {
        return known->second;
    }
    const std::string key(name);
    const GLint location = glGetUniformLocation(program, key.c_str());
    uniformLocations.emplace(key, location);
    return location;
}

void Shader::compileStage(const std::string& path, GLenum stageType, GLuint& out) const {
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
    std::vector<std::string> sourceNames;
    source = expandSource(source, defines, file, &sourceNames, dialect);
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
    platform::fatalError("Error: Could not compile shader file " + file + "\n" +
                         nameSources(log.data(), sourceNames));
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
