/*
 * Lays out cells of one size in rows, filled from left to right. The column count is fixed by data
 * or taken from the width; rows follow from it, and Place aligns the resulting block in the area.
 * Measuring and placing share CountColumns and GetSpan, which keeps their results in agreement.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/assets/fields.h"

REGISTER_COMPONENT(GridLayout);

namespace {

// Lets a width that falls short by a rounding error still hold its last column.
constexpr float FIT_TOLERANCE = 0.01f; // canvas units

int CountRows(size_t cells, int across) {
    // Division rounded up: 7 cells, 3 across, give (7 + 2) / 3 = 3 rows.
    return (int(cells) + across - 1) / across;
}

} // namespace

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
    fields("gatherLastRow", gatherLastRow);
}

float GridLayout::MeasureWidth() const {
    const int count = int(MakeSlots().size());
    // With no fixed columns, the wish is for all cells in a single row.
    return GetSpan({columns > 0 ? std::min(columns, count) : count, 1}).x;
}

float GridLayout::MeasureHeight(float width) const {
    return GetSpan({1, CountRows(MakeSlots().size(), CountColumns(width))}).y;
}

std::vector<LayoutGroup::Slot> GridLayout::Place(Vec2 area) const {
    std::vector<Slot> slots = MakeSlots();
    const int count = int(slots.size());
    const int across = CountColumns(area.x);
    const int rows = CountRows(slots.size(), across);
    for (int i = 0; i < count; ++i) {
        const Int2 cell(i % across, i / across);
        // With 7 cells, 3 across, a gathered last row is aligned as 7 - 2 * 3 = 1 cell wide;
        // otherwise it lines up with the full rows.
        const int inRow = gatherLastRow ? std::min(across, count - cell.y * across) : across;
        slots[i].corner = Align(GetSpan({inRow, rows}), area) + Vec2(cell) * (cellSize + spacing);
        slots[i].size = cellSize;
    }
    return slots;
}

int GridLayout::CountColumns(float width) const {
    if (columns > 0) return columns;
    // One spacing is added because the last column has none after it: width 320, cells of 100 and
    // spacing 10 give 330 / 110 = 3. At least one column remains, as callers divide by the result.
    return Math::Clamp(Math::FloorToInt((width + spacing.x + FIT_TOLERANCE) / (cellSize.x + spacing.x)), 1, 1000);
}

Vec2 GridLayout::GetSpan(Int2 cells) const {
    // The lower bound keeps zero cells from adding a negative spacing.
    return Vec2(cells) * cellSize + Vec2(glm::max(cells - 1, 0)) * spacing;
}
