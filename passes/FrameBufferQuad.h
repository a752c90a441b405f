#pragma once

#include "render/GlTypes.h"
#include "render/Shader.h"

namespace orvel {
namespace scene {

// Off-screen colour-and-depth render target that draws its colour image as a full-screen quad
// with a program of its own (plain copy or one of the glow blurs).
class FrameBufferQuad {
  public:
    // Builds the quad, the colour texture, the depth renderbuffer and the framebuffer.
    // An incomplete framebuffer ends the program.
    FrameBufferQuad(Shader* shader, int width, int height);
    virtual ~FrameBufferQuad();

    FrameBufferQuad(const FrameBufferQuad&) = delete;
    FrameBufferQuad& operator=(const FrameBufferQuad&) = delete;

    // Draws the colour image over the whole current viewport with `shader`, texture unit 0.
    // Leaves unit 0 active, no vertex array bound and the depth test enabled.
    void draw();

    Shader* shader; // not owned
    int width;      // pixels
    int height;     // pixels
    GLuint VAO = 0;
    GLuint VBO = 0;
    GLuint framebuffer = 0;
    GLuint depthRenderbuffer = 0;
    GLuint colorTexture = 0;

  private:
    // Uploads the two-triangle screen quad: attribute 0 = clip x, y; attribute 1 = u, v.
    void buildQuad();
    // Creates the colour texture and depth renderbuffer and attaches them to `framebuffer`.
    void buildFramebuffer();
};

} // namespace scene
} // namespace orvel
