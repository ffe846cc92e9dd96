// Rasterises with SDL2_image and FreeType. It keeps only what never changes, so applications may share one.
#pragma once

#include "engine/platform/rasterizer.h"

// The process's one rasterizer.
Rasterizer& SharedRasterizer();
