/*
 * Owns an off-screen image with its depth and paints that image over the viewport with the shader
 * it was given. The constructor creates the GL objects and the destructor frees them, so both need
 * the GL context current. To fill the image, a caller binds `framebuffer` itself; draw() then
 * paints into whatever framebuffer is bound, which must be a different one, since reading a
 * texture while rendering into it is undefined. The size is fixed for life: FrameRenderer builds
 * new objects when its drawn size changes.
 */
#include "passes/FrameBufferQuad.h"

#include "platform/GlHeaders.h"
#include "platform/Report.h"

namespace orvel {
namespace scene {

namespace {

constexpr int kFloatsPerVertex = 4; // x, y, u, v
// Six rather than four: without an index buffer, the two corners on the shared diagonal are stored
// twice.
constexpr int kQuadVertices = 6;
// The depth buffer's format: OpenGL ES needs a sized one; the desktop keeps the driver's choice.
#ifdef __EMSCRIPTEN__
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;
#else
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT;
#endif

// Two triangles covering clip space, with texture coordinates.
const GLfloat kQuad[kQuadVertices * kFloatsPerVertex] = {
    -1.0f, 1.0f,  0.0f, 1.0f, //
    -1.0f, -1.0f, 0.0f, 0.0f, //
    1.0f,  -1.0f, 1.0f, 0.0f, //
    -1.0f, 1.0f,  0.0f, 1.0f, //
    1.0f,  -1.0f, 1.0f, 0.0f, //
    1.0f,  1.0f,  1.0f, 1.0f, //
};

} // namespace

FrameBufferQuad::FrameBufferQuad(Shader* shader, int width, int height)
    : shader(shader), width(width), height(height) {
    buildQuad();
    buildFramebuffer();
}

FrameBufferQuad::~FrameBufferQuad() {
    glDeleteBuffers(1, &VBO);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthRenderbuffer);
    glDeleteVertexArrays(1, &VAO);
    glDeleteTextures(1, &colorTexture);
}

// Blending is left as the caller set it; FrameRenderer's composite relies on this to add three
// images on top of each other.
void FrameBufferQuad::draw() {
    // With the test off, nothing already in the target can hide the quad, and its depth is not
    // written either.
    glDisable(GL_DEPTH_TEST);
    // Must come before the uniforms, which go to the program in use.
    glUseProgram(shader->program);
    glUniform1f(shader->uniform("width"), static_cast<float>(width));
    glUniform1f(shader->uniform("height"), static_cast<float>(height));
    glBindVertexArray(VAO);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    glDrawArrays(GL_TRIANGLES, 0, kQuadVertices);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

void FrameBufferQuad::buildQuad() {
    // 4 floats of 4 bytes make 16 bytes from one vertex to the next; u and v start 8 bytes in.
    const GLsizei stride = kFloatsPerVertex * sizeof(GLfloat);
    glGenVertexArrays(1, &VAO);
    glGenBuffers(1, &VBO);
    glBindVertexArray(VAO);
    glBindBuffer(GL_ARRAY_BUFFER, VBO);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kQuad), kQuad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Each pointer call also stores the buffer bound at that moment in the vertex array, so draw()
    // needs to bind only the VAO.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(2 * sizeof(GLfloat)));
    glBindVertexArray(0);
}

void FrameBufferQuad::buildFramebuffer() {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    {
        glGenTextures(1, &colorTexture);
        glBindTexture(GL_TEXTURE_2D, colorTexture);
        // The null data only reserves memory: the image is undefined until a pass clears or draws
        // it. There is no alpha channel, so shaders read alpha as 1.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        // GL's default filter expects mip levels; with level 0 alone the texture would be
        // incomplete and could not be sampled properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // A blur's taps beyond the edge read the edge, not the far side of the image.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);

        glGenRenderbuffers(1, &depthRenderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthRenderbuffer);
        // The same size as the colour image, and one format for every object: FrameRenderer copies
        // depth between two of them, which GL allows only when the formats match.
        glRenderbufferStorage(GL_RENDERBUFFER, kDepthFormat, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);

        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depthRenderbuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture,
                               0);
        // Checked once both images are attached; a width or height of 0 fails here too.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            platform::fatalError("ERROR::FRAMEBUFFER:: Framebuffer is not complete!");
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace scene
} // namespace orvel
