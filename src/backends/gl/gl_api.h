#pragma once
// OpenGL for the game's renderer. On the desktop the library exports every core entry
// point, so the prototypes are used directly; a phone build (FUELRUN_GLES) takes the
// OpenGL ES 3.0 header instead. The renderer uses nothing beyond what ES 3.0 offers.
#ifdef FUELRUN_GLES
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
