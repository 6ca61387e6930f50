// The renderer's GL entry points on WebGL 2: emscripten's OpenGL ES 3.0 headers, plus the
// one desktop call the renderer makes that ES spells differently.
#pragma once
#include <GLES3/gl3.h>

// A framebuffer without colour: ES 3.0 names its draw buffers as a list.
inline void glDrawBuffer(GLenum buffer) { glDrawBuffers(1, &buffer); }
