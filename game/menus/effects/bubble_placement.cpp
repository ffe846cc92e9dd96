/*
 * Shifts a bubble's body sideways within its parent to keep it on the canvas, leaving its y alone.
 */
#include "game/menus/effects/bubble_placement.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace {

constexpr float MARGIN = 12; // canvas units

} // namespace

void KeepBubbleOnScreen(RectTransform& body) {
    const SceneObject& parent = *body.Object().Parent();
    const float scale = parent.WorldScale().x / Canvas::WORLD_PER_UNIT;
    if (scale <= 0) return;
    const float x = parent.Position().x / Canvas::WORLD_PER_UNIT;
    // The farthest the centre may lie from the middle; a bubble too wide for the margins gets 0
    // and sits mid-screen.
    const float reach = std::max(0.0f, (Canvas::REFERENCE_WIDTH - body.GetSize().x * scale) / 2 - MARGIN);
    body.SetAnchoredPosition({(std::clamp(x, -reach, reach) - x) / scale, body.GetAnchoredPosition().y});
}
