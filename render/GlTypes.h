#pragma once

// The GL types that headers holding or passing GL names need, declared exactly as the GL
// headers declare them (a second, identical typedef is allowed), so a header can keep a
// texture or buffer name without pulling in the whole GL entry-point header. Sources that
// call GL include platform/GlHeaders.h themselves.
typedef unsigned int GLenum;
typedef int GLint;
typedef unsigned int GLuint;
typedef int GLsizei;
