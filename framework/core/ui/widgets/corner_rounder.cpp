/*
 * Times the updates that subclasses implement, and keeps the smaller side at 0.001 or more so that
 * they can divide by it.
 */
#include "framework/core/ui/widgets/corner_rounder.h"

#include "engine/ui/rect_transform.h"

float CornerRounder::GetMinDimensions(const RectTransform& rect) {
    return std::max(std::min(rect.GetSize().x, rect.GetSize().y), 0.001f);
}

void CornerRounder::ForceUpdate() {
    if (IsEnabled()) UpdateSprite();
}

Routine CornerRounder::UpdateTwice() {
    UpdateSprite();
    co_await NextFrame();
    UpdateSprite();
}
