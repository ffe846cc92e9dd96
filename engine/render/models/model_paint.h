// Paints faces and markings. They cost no triangles: each mark is a signed distance, filled with a soft edge into
// its shape's cell of the model's texture.
#pragma once

#include "engine/platform/bitmap.h"
#include "engine/render/models/model_mesh.h"

// The cells side by side, premultiplied, with the lowest row first. Without cells it is blank.
Bitmap PaintCells(std::span<const ModelMesh::PaintCell> cells);
// How many cells wide that sheet is: a power of two, since a software renderer would stop to compile every shader
// again for a texture of another kind.
int PaintSlots(std::size_t cellCount);
// Of the triangles in the painted range of the mesh's indices, puts first those on which a mark can show, even as
// blurred as a small figure's mipmaps are, and gives how many indices they take. The others look the same unpainted.
int PutMarkedFirst(const ModelMesh& mesh, const Bitmap& paint, std::vector<std::uint32_t>& indices);
