/*
 * Finds the pixel at which an object stands and moves the painter's origin and units there.
 */
#include "engine/effects/labels/world_painter.h"

#include "engine/render/render_view.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/paint/canvas_pass.h"

WorldPainter::WorldPainter(RenderView& view, const SceneObject& object, bool low)
    : painter(view.Pass<LabelPass>().GetPainter(view, low)), scope(painter) {
    const Vec2 clip(view.viewProjection * Vec4(object.DrawPosition(), 1));
    // Clip coordinates run from -1 to 1, so 0.5 on a target 800 wide gives 600.
    painter.Move((clip + 1.0f) / 2.0f * Vec2(view.target.Width(), view.target.Height()));
    painter.Scale(Vec2(object.WorldScale()) * view.pixelsPerUnit);
}
