#pragma once

// The OpenGL entry points: GLEW's on the desktop (a 3.3 core context, loaded after the window
// opens), OpenGL ES 3.0's in the browser (WebGL 2, linked directly: nothing to load).
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// FreeImage's byte order for 32-bit images. WebGL takes no such uploads: MipChain reorders
// the texels to red, green, blue, alpha before they go.
#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif
#else
#include <GL/glew.h>
#endif
