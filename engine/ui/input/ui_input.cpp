/*
 * Follows each touch from press to release and sends the matching events to handlers on the
 * interface. Press fixes the targets by a hit test, Move turns enough movement into a drag, and
 * Release ends both and decides on a click. Dispatch runs these for the frame's touches and then
 * handles the wheel. The touches under way, the selected object and the drag threshold live in one
 * shared state.
 */
#include "engine/ui/input/ui_input.h"

#include "engine/app/engine.h"
#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/input/pointer_handlers.h"

#include <map>

namespace {

// One finger, from its press to its release.
struct Pointer {
    Vec2 pressPosition;
    // The press and drag targets are found separately and may differ, as with a button inside a
    // scrolling list. Either may be empty.
    ObjectUse pressed;
    ObjectUse dragTarget;
    bool dragging = false;
};

struct State {
    std::map<int, Pointer> pointers; // by touch
    Ref<SceneObject> selected;
    int dragThreshold = 10;
};

AppStatic<State> state;

template <class Handler>
Handler* AsHandler(Component& component) {
    // Inactive or disabled components count as having no handler, both when a target is sought and
    // when an event is sent.
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsHandler<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(SceneObject* object, void (Handler::*hook)(Parameter), const Argument& argument) {
    if (!object) return;
    // Goes by index and reads the size again each time, because a handler may add components to
    // the object and invalidate an iterator.
    for (size_t i = 0; i < object->Components().size(); ++i) {
        if (Handler* handler = AsHandler<Handler>(*object->Components()[i]))
            Log::Guard([&] { (handler->*hook)(argument); });
    }
}

ObjectUse UseOf(SceneObject* object) {
    return object ? ObjectUse(*object) : ObjectUse();
}

PointerEvent EventOf(const Pointer& pointer, const Touch& touch, bool cancelled = false) {
    return {touch.position, pointer.pressPosition, touch.delta, cancelled};
}

void Press(Pointer& pointer, const Touch& touch) {
    SceneObject* hit = HitTest(touch.position);
    pointer = {touch.position, UseOf(FindHandler<PressHandler>(hit)), UseOf(FindHandler<DragHandler>(hit))};
    // Set before the event goes out, so a handler that calls Select in OnPointerDown has the last
    // word. A press that finds no handler clears the selection.
    state->selected = pointer.pressed.Get();
    Send(pointer.pressed.Get(), &PressHandler::OnPointerDown, EventOf(pointer, touch));
}

void BeginDrag(Pointer& pointer, const Touch& touch) {
    pointer.dragging = true;
    // When one object takes both, its press lives on through the drag and can still end in a
    // click. Otherwise the press is emptied as it is cancelled, so Release sends that object no
    // second OnPointerUp.
    if (pointer.pressed.Get() != pointer.dragTarget.Get())
        Send(std::exchange(pointer.pressed, {}).Get(), &PressHandler::OnPointerUp, EventOf(pointer, touch, true));
    Send(pointer.dragTarget.Get(), &DragHandler::OnBeginDrag, EventOf(pointer, touch));
}

void Move(Pointer& pointer, const Touch& touch) {
    if (!pointer.dragTarget || touch.delta == Vec2(0)) return;
    // Measures the straight distance from the press, not the path travelled. With a threshold of
    // 10, a move from (100, 100) to (106, 108) is exactly 10 and begins the drag; OnDrag follows
    // in the same call.
    if (!pointer.dragging && glm::distance(touch.position, pointer.pressPosition) >= float(state->dragThreshold))
        BeginDrag(pointer, touch);
    if (pointer.dragging) Send(pointer.dragTarget.Get(), &DragHandler::OnDrag, EventOf(pointer, touch));
}

void Release(const Pointer& pointer, const Touch& touch) {
    const PointerEvent event = EventOf(pointer, touch, touch.phase == Touch::Phase::CANCELED);
    if (SceneObject* pressed = pointer.pressed.Get()) {
        // Decided before OnPointerUp is sent, since that handler may move or hide what lies under
        // the pointer. The hit may be another child, as long as it leads to the same press
        // handler.
        const bool clicked = !event.cancelled && FindHandler<PressHandler>(HitTest(touch.position)) == pressed;
        Send(pressed, &PressHandler::OnPointerUp, event);
        if (clicked) Send(pressed, &PressHandler::OnPointerClick, event);
    }
    if (pointer.dragging) Send(pointer.dragTarget.Get(), &DragHandler::OnEndDrag, event);
}

} // namespace

void UiInput::Dispatch() {
    const InputState& input = Engine::Input();
    for (const Touch& touch : input.Touches()) {
        // Creates an entry for an unknown id. If such a touch is not in its BEGAN phase, the entry
        // has no targets, and Move and Release do nothing with it.
        Pointer& pointer = state->pointers[touch.id];
        if (touch.phase == Touch::Phase::BEGAN)
            Press(pointer, touch);
        else
            Move(pointer, touch);
        // Not an alternative to the branches above: a touch that is already over is still moved
        // first, so its last movement reaches the drag before the end does.
        if (touch.IsOver()) {
            Release(pointer, touch);
            state->pointers.erase(touch.id);
        }
    }
    // The wheel has no press to tie it to a target, so the object under the pointer is looked up
    // anew.
    if (input.Wheel() != 0)
        Send(FindHandler<WheelHandler>(HitTest(input.PointerPosition())), &WheelHandler::OnWheel, input.Wheel());
}

int UiInput::GetDragThreshold() {
    return state->dragThreshold;
}

void UiInput::SetDragThreshold(int pixels) {
    state->dragThreshold = pixels;
}

SceneObject* UiInput::GetSelected() {
    return state->selected.Get();
}

void UiInput::Select(SceneObject* object) {
    state->selected = object;
}
