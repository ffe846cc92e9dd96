// Children side by side (RowLayout) or one below the other (ColumnLayout). A child keeps its own size unless its
// LayoutElement, its SizeToContent or one of the switches here says otherwise.
#pragma once

#include "engine/ui/layout/layout_group.h"

class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float spacing = 0;
    bool fitChildren = false;     // texts and nested layouts get the size of their content
    bool expandChildren = false;  // all children share the spare length equally
    bool stretchChildren = false; // the children fill the line's breadth

protected:
    static constexpr int X = 0;
    static constexpr int Y = 1;

    explicit LineLayout(int axis) : along(axis) {}

private:
    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    std::vector<Slot> Place(Vec2 area) const override;

    // Sizes the slots on one axis, widths first, sharing out the area's length when there is one.
    void SizeSlots(std::vector<Slot>& slots, int axis, std::optional<float> available) const;
    float GetWish(const Slot& slot, int axis) const;
    float GetWeight(const Slot& slot) const;
    float GetExtent(const std::vector<Slot>& slots, int axis) const;

    int along;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(X) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(Y) { alignment.y = 1; }
};
