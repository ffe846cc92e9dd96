// An unseen area that reports every move of a pointer that is dragged across it.
#pragma once

#include "engine/ui/input/control.h"
#include "engine/ui/input/control_event.h"
#include "engine/ui/input/pointer_handlers.h"

class DragArea final : public Control, public DragHandler {
public:
    ControlEvent<const PointerEvent&> onDrag{*this};

private:
    void OnDrag(const PointerEvent& event) override;
};
