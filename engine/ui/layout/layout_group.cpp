/*
 * Turns the slots that a subclass chooses into anchors, sizes and positions of the children.
 * Arrange passes the padded area to Place, which can build on MakeSlots and Align, and writes to
 * the children only when forced or when the outcome differs from the last one written.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    if (Anchors point; fields("gather", point)) alignment = point.min;
}

float LayoutGroup::GetPreferredWidth() const {
    return MeasureWidth() + padding.Total().x;
}

float LayoutGroup::GetPreferredHeight(float width) const {
    return MeasureHeight(width - padding.Total().x) + padding.Total().y;
}

void LayoutGroup::Arrange(bool force) {
    std::vector<Slot> slots = Place(Object().Get<RectTransform>().GetSize() - padding.Total());
    for (Slot& slot : slots) slot.corner += Vec2(padding.left, padding.top);
    if (!force && slots == placed) return;

    for (const auto& [child, corner, size] : slots) {
        // Slots count down from the top, rectangles up from the bottom: corner (10, 20) and size
        // (100, 40) give (10, -60), and a centred pivot lands at (60, -40).
        const Vec2 bottomLeft(corner.x, -corner.y - size.y);
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(size);
        child->SetAnchoredPosition(bottomLeft + size * child->GetPivot());
    }
    placed = std::move(slots);
}

std::vector<LayoutGroup::Slot> LayoutGroup::MakeSlots() const {
    std::vector<Slot> slots;
    slots.reserve(Object().Children().size());
    for (const SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf()) continue;
        const LayoutElement* element = child->Find<LayoutElement>();
        if (element && element->ignoreLayout) continue;
        if (RectTransform* rect = child->Find<RectTransform>()) slots.push_back({rect});
    }
    return slots;
}

Vec2 LayoutGroup::Align(Vec2 block, Vec2 area) const {
    // Alignment counts y from the bottom but corners run downwards, hence 1 - y. A block larger
    // than the area can get a negative corner.
    return (area - block) * Vec2(alignment.x, 1 - alignment.y);
}
