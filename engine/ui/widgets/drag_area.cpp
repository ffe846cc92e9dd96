/*
 * Passes drags on to the listeners while the control answers input.
 */
#include "engine/ui/widgets/drag_area.h"

REGISTER_COMPONENT(DragArea);

void DragArea::OnDrag(const PointerEvent& event) {
    if (AnswersInput()) onDrag.Fire(event);
}
