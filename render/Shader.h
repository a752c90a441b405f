#pragma once

#include <GL/glew.h>
#include <string>

// One linked GLSL program built from a vertex and a fragment source file. Thin on purpose:
// callers pass `program` to glUseProgram and glGetUniformLocation themselves. Any failure
// while building ends the program. Only the ShaderManager deletes the GL objects.
class Shader {
  public:
    // Paths may use Windows separators ("Shader\Font.vert"); they are mapped where opened.
    Shader(const std::string& vertexPath, const std::string& fragmentPath);

    GLuint program = 0;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;

  private:
    // Reads one source file and compiles it into a new stage object stored in `out`.
    static void compileStage(const std::string& path, GLenum stageType, GLuint& out);
    // Attaches both stages and links.
    void link();
};
