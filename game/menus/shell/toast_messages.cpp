/*
 * Shows toasts from a pool, with a routine for the latest one and real-time tweens for the motion.
 * A new message or Clear first stops that routine, so a wait that belongs to an older toast can't
 * dismiss it later. A toast goes back to LevelPool when its fade-out completes, unless it is
 * recycled sooner.
 */
#include "game/menus/shell/toast_messages.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/data/events/game_state_events.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(ToastMessages);

namespace {

// Canvas units
constexpr Vec2 PANEL_PADDING{20, 10};
constexpr float START_Y = 150;
constexpr float REST_Y = 250;

void Dismiss(SceneObject& toast, float seconds) {
    CanvasGroup& group = toast.Get<CanvasGroup>();
    // Ends a fade-in or an earlier fade-out, so that just one tween drives the alpha and one
    // completion recycles the toast.
    Tween::KillAll(group);
    Tween::Fade(group, 0, seconds).Linear().RealTime().OnComplete([&toast] { LevelPool::Instance().Recycle(toast); });
}

} // namespace

void ToastMessages::OnCreate() {
    Clear();
    EventManager::AddListener<Events::GameState::UiInit>(this, &ToastMessages::Clear);
    EventManager::AddListener<Events::GameState::GameInit>(this, &ToastMessages::Clear);
}

void ToastMessages::Clear() {
    // The routine goes first: Present holds a reference to its toast and would otherwise dismiss
    // it after the pool has it back.
    StopAllRoutines();
    // A fade that ran on would recycle the toast's next use.
    for (const CanvasGroup* toast : Object().FindAllInChildren<CanvasGroup>()) Tween::KillAll(*toast);
    VSceneObject::RecycleAllChildren(Object(), LevelPool::Instance(), true);
}

// The newest toast gives way; the older ones, which are leaving already, go at once, so that a burst of taps shows
// two toasts at most and costs no more for its length.
void ToastMessages::ShowMessage(std::string message) {
    StopAllRoutines();
    const std::vector<SceneObject*> toasts = Object().Children();
    // Writing the bound as index + 1 keeps an empty list from wrapping the unsigned size. With
    // three toasts, 0 and 1 are recycled and 2 fades.
    for (size_t index = 0; index + 1 < toasts.size(); ++index) {
        Tween::KillAll(toasts[index]->Get<CanvasGroup>());
        LevelPool::Instance().Recycle(*toasts[index]);
    }
    if (!toasts.empty()) Dismiss(*toasts.back(), FORCE_DISSAPEAR_DURATION);
    StartRoutine(Present(std::move(message)));
}

Routine ToastMessages::Present(std::string message) {
    SceneObject& toast = LevelPool::Instance().GetToastMessage(&Object());
    Text& text = toast.Get<Text>("Text");
    // The text must be set before its bounds are read. Bounds of 300 by 40 give a panel of 320 by
    // 50.
    text.SetText(std::move(message));
    toast.Get<RectTransform>("Panel").SetSize(text.GetBounds().Size() + PANEL_PADDING);

    CanvasGroup& group = toast.Get<CanvasGroup>();
    group.SetAlpha(0);
    Tween::Fade(group, 1, APPEAR_DURATION).Linear().RealTime();
    RectTransform& rect = toast.Get<RectTransform>();
    rect.SetAnchoredPosition({0, START_Y});
    Tween::MoveAnchored(rect, Axis::Y, REST_Y, APPEAR_DURATION).RealTime();

    co_await RealSeconds(APPEAR_DURATION + STAY_DURATION);
    Dismiss(toast, DISAPPEAR_DURATION);
}
