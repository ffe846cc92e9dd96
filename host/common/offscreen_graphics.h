// Drawing with no window and no display, through a surfaceless EGL context.
#pragma once

#include "engine/platform/graphics_device.h"

// The process's one offscreen device, started at the first call. Throws if OpenGL ES 3 is not to be had.
GraphicsDevice& OffscreenGraphics();
