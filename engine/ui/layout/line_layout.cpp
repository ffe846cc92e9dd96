/*
 * Sizes the children on one axis at a time and sets them one after another along the line.
 * Measuring and placing share SizeSlots: without an available length it yields bare wishes, with
 * one it also shares out what is left over. Widths must be settled before heights, since a wish
 * for height reads the slot's width.
 */
#include "engine/ui/layout/line_layout.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/size_to_content.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("fitChildren", fitChildren);
    fields("expandChildren", expandChildren);
    fields("stretchChildren", stretchChildren);
}

float LineLayout::MeasureWidth() const {
    std::vector<Slot> slots = MakeSlots();
    SizeSlots(slots, X, {});
    return GetExtent(slots, X);
}

float LineLayout::MeasureHeight(float width) const {
    std::vector<Slot> slots = MakeSlots();
    SizeSlots(slots, X, width);
    SizeSlots(slots, Y, {});
    return GetExtent(slots, Y);
}

std::vector<LayoutGroup::Slot> LineLayout::Place(Vec2 area) const {
    std::vector<Slot> slots = MakeSlots();
    SizeSlots(slots, X, area.x);
    SizeSlots(slots, Y, area.y);

    // The line is aligned as one block along its axis, while across it each child is aligned by
    // itself.
    float next = Align(Vec2(GetExtent(slots, along)), area)[along];
    for (Slot& slot : slots) {
        slot.corner = Align(slot.size, area);
        slot.corner[along] = next;
        next += slot.size[along] + spacing;
    }
    return slots;
}

void LineLayout::SizeSlots(std::vector<Slot>& slots, int axis, std::optional<float> available) const {
    const bool stretch = available && axis != along && stretchChildren;
    for (Slot& slot : slots) slot.size[axis] = stretch ? *available : GetWish(slot, axis);
    if (!available || axis != along) return;

    float totalWeight = 0;
    for (const Slot& slot : slots) totalWeight += GetWeight(slot);
    // With 300 available, spacing 10, wishes of 100 and 50 and weights 1 and 3, 140 is spare and
    // the sizes become 135 and 155. Without spare length nothing shrinks, and the line may
    // overflow the area.
    const float spare = *available - GetExtent(slots, axis);
    if (totalWeight <= 0 || spare <= 0) return;
    for (Slot& slot : slots) slot.size[axis] += spare * GetWeight(slot) / totalWeight;
}

// The first source that applies wins: the element's own wish, zero along the line for a child with
// a weight, its sizer, then its present size or its content.
float LineLayout::GetWish(const Slot& slot, int axis) const {
    const SceneObject& child = slot.child->Object();
    if (const auto* element = child.Find<LayoutElement>(); element && element->preferredSize[axis] >= 0)
        return element->preferredSize[axis];
    // Its present length holds what it was given last time, so it cannot be what it asks for.
    if (axis == along && GetWeight(slot) > 0) return 0;
    if (const auto* sizer = child.Find<SizeToContent>(); sizer && sizer->IsEnabled())
        return axis == X ? sizer->GetWidth() : sizer->GetHeight(slot.size.x);
    if (!fitChildren) return slot.child->GetSize()[axis];
    return axis == X ? Layout::GetContentWidth(child) : Layout::GetContentHeight(child, slot.size.x);
}

float LineLayout::GetWeight(const Slot& slot) const {
    const auto* element = slot.child->Object().Find<LayoutElement>();
    // A flexible of 2 among expanded children gets twice the share of each plain one.
    if (element && element->flexible > 0) return element->flexible;
    return expandChildren ? 1 : 0;
}

float LineLayout::GetExtent(const std::vector<Slot>& slots, int axis) const {
    // Without this, size() - 1 would wrap round to a huge unsigned number.
    if (slots.empty()) return 0;
    float extent = axis == along ? spacing * float(slots.size() - 1) : 0;
    for (const Slot& slot : slots)
        extent = axis == along ? extent + slot.size[axis] : std::max(extent, slot.size[axis]);
    return extent;
}
