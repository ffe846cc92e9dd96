// Paints faces and markings. They cost no triangles: each mark is a signed distance, filled with a soft edge into
// its shape's cell of the model's texture.
#pragma once

#include "engine/platform/bitmap.h"
#include "engine/render/models/model_mesh.h"

// The cells side by side, premultiplied, with the lowest row first. Without cells it is one transparent pixel.
Bitmap PaintCells(std::span<const ModelMesh::PaintCell> cells);
