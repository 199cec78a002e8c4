#pragma once
// OpenGL ES 3.0: Mesa's in the window, emscripten's WebGL 2 in the page.
#include <GLES3/gl3.h>
