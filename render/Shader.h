#pragma once

#include "render/GlTypes.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One linked GLSL program built from a vertex and a fragment source file. Thin on purpose:
// callers pass `program` to glUseProgram themselves and find uniforms through `uniform`. Any
// failure while building ends the program. The Shader owns its program and both stages and
// deletes them when it goes; it can be moved, never copied.
// A source may share code with others through lines `#include "Name.glsl"` (files beside
// the source); `defines` ("#define NAME\n" lines) choose a variant of the same sources.
class Shader {
  public:
    // The language the sources are compiled as. They are written for OpenGL 3.3 core; the
    // browser's WebGL 2 takes the same sources as OpenGL ES 3.00, whose #version line and
    // default precisions replace the sources' own #version line.
    enum class Dialect { Core330, Es300 };
    // What this build's driver takes.
#ifdef __EMSCRIPTEN__
    static constexpr Dialect kDriverDialect = Dialect::Es300;
#else
    static constexpr Dialect kDriverDialect = Dialect::Core330;
#endif

    // Paths may use Windows separators ("Shader\Font.vert"); they are mapped where opened.
    Shader(const std::string& vertexPath, const std::string& fragmentPath,
           const std::string& defines = "", Dialect dialect = kDriverDialect);

    // A source with its includes in place, also those of included files, and `defines` right
    // after its #version line (the dialect's own lines in place of it). A missing include ends
    // the program as a missing source does; `file` names the source in messages.
    // `sourceNames`, when given, receives the file of each source number the #line directives
    // use (0 is `file`).
    static std::string expandSource(const std::string& source, const std::string& defines,
                                    const std::string& file,
                                    std::vector<std::string>* sourceNames = nullptr,
                                    Dialect dialect = kDriverDialect);
    // A compiler log with each "source:line(column)" turned into "file:line(column)".
    static std::string nameSources(const std::string& log,
                                   const std::vector<std::string>& sourceNames);

    // Deletes the program, then the vertex and the fragment stage (names a move left at 0
    // are ignored by GL).
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    // The names go to the new Shader; the one moved from keeps none.
    Shader(Shader&& other) noexcept;
    Shader& operator=(Shader&& other) noexcept;

    // Where the uniform `name` lives in this program (-1 when the program has none such). GL
    // is asked once per name; later calls find it without building a string.
    GLint uniform(std::string_view name);

    GLuint program = 0;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    std::string defines;
    Dialect dialect;

  private:
    std::map<std::string, GLint, std::less<>> uniformLocations;

    // Reads one source file and compiles it into a new stage object stored in `out`.
    void compileStage(const std::string& path, GLenum stageType, GLuint& out) const;
    // Attaches both stages and links.
    void link();
};
