// Children in cells of one size, row by row from the top left.
#pragma once

#include "engine/ui/layout/layout_group.h"

class GridLayout final : public LayoutGroup {
public:
    GridLayout() { alignment.y = 1; }

    void Describe(Fields& fields) override;

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;            // 0 for as many as fit
    bool gatherLastRow = false; // a row that is not full is aligned by itself, instead of starting at the left

private:
    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    std::vector<Slot> Place(Vec2 area) const override;

    int CountColumns(float width) const;
    // The size of a block of so many cells across and down.
    Vec2 GetSpan(Int2 cells) const;
};
