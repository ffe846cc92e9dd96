// The base of rows, columns and grids: it gives each active child a slot. A child is moved only when the slots change,
// so a tween may play with its position in between.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/padding.h"

#include <vector>

class RectTransform;

class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

    // What the children need, padding included.
    float GetPreferredWidth() const;
    float GetPreferredHeight(float width) const;

    // With `force`, it also puts back children that have been moved.
    void Arrange(bool force);

    Padding padding;
    Vec2 alignment{0.5f, 0.5f}; // where the children gather, in shares from the bottom left

protected:
    struct Slot {
        RectTransform* child;
        Vec2 corner; // right and down from the top left of the padded area
        Vec2 size;

        bool operator==(const Slot&) const = default;
    };

    // An empty slot for each child that takes part.
    std::vector<Slot> MakeSlots() const;
    // The corner of a block that is aligned in an area.
    Vec2 Align(Vec2 block, Vec2 area) const;

    // These three deal with the padded area.
    virtual float MeasureWidth() const = 0;
    virtual float MeasureHeight(float width) const = 0;
    virtual std::vector<Slot> Place(Vec2 area) const = 0;

    void OnEnable() override { placed.clear(); }
    void OnChildrenChanged() override { placed.clear(); }

private:
    std::vector<Slot> placed;
};
