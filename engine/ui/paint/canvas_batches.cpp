/*
 * Appends polygons to one vertex list and one index list and decides for each whether it can join
 * the newest batch. Only that batch is tried, since joining an earlier one could change the
 * drawing order.
 */
#include "engine/ui/paint/canvas_batches.h"

#include <cmath>

namespace {

// Square pixels from which a simpler shader saves more than a draw call of its own costs.
constexpr float LARGE_AREA = 60'000;

// Uses the shoelace formula; the absolute value makes the winding irrelevant.
float Area(std::span<const CanvasVertex> corners) {
    float twice = 0;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vec4 &from = corners[index].place, &to = corners[(index + 1) % corners.size()].place;
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

void CanvasBatches::Add(std::span<const CanvasVertex> corners, CanvasMode mode, const GpuTexture* texture,
                        const CanvasEffects& effects) {
    // Glyphs never stand alone and sprites always do; a box of 300 by 200 just reaches LARGE_AREA.
    const bool standsAlone = mode == CanvasMode::SPRITE || (mode != CanvasMode::GLYPH && Area(corners) >= LARGE_AREA);
    // A batch of one mode also takes small polygons of that mode, while a mixed batch takes none
    // that stand alone.
    const auto canJoin = [&](const CanvasBatch& batch) {
        const bool sharesTexture = !texture || !batch.texture || batch.texture == texture;
        return sharesTexture && batch.effects == effects && (batch.onlyMode ? batch.onlyMode == mode : !standsAlone);
    };
    if (batches.empty() || !canJoin(batches.back()))
        batches.push_back(
            {texture, effects, standsAlone ? std::optional(mode) : std::nullopt, static_cast<int>(indices.size())});

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const CanvasVertex& corner : corners) vertices.emplace_back(corner).mode = static_cast<float>(mode);
    // A fan round the first corner: four corners give (0, 1, 2) and (0, 2, 3).
    for (std::uint32_t last = first + 2; last < vertices.size(); ++last)
        indices.insert(indices.end(), {first, last - 1, last});

    CanvasBatch& batch = batches.back();
    batch.indexCount = static_cast<int>(indices.size()) - batch.firstIndex;
    // A batch begun without a texture takes on the first one that joins.
    if (texture) batch.texture = texture;
}

void CanvasBatches::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}
