#pragma once
// OpenGL for the game's renderer: the desktop library exports every core entry point,
// so the prototypes are used directly. Shaders stay within what OpenGL ES 3.0 offers.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
