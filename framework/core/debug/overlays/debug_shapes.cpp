/*
 * Each pool hands out the drawing component of a taken shape; nothing here clears a reused one, so
 * the caller sets its content anew.
 */
#include "framework/core/debug/overlays/debug_shapes.h"

#include "engine/effects/labels/world_text.h"
#include "engine/effects/ribbons/line.h"
#include "engine/scene/scene_object.h"

namespace VInternal {

REGISTER_COMPONENT(DebugLineManager);
REGISTER_COMPONENT(DebugTextManager);

Line& DebugLineManager::GetLine(float duration) {
    return TakeShape(duration).Get<Line>();
}

WorldText& DebugTextManager::GetText(float duration) {
    return TakeShape(duration).Get<WorldText>();
}

} // namespace VInternal
