/*
 * Switches and fades canvas groups. Show and Hide choose between a fade and an instant change, and
 * run the element animations. FadeIn, FadeOut and SetVisible first kill the group's tweens, so
 * that the end of an older fade cannot undo the newer state. Visibility itself changes through
 * SetActive, and IsActive tests the result.
 */
#include "framework/core/ui/ui.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/settings/app.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "framework/core/utils/v_scene_object.h"

namespace {

constexpr float DISAPPEAR_WAIT = 0.2f; // seconds that the disappear animations get before their group goes
constexpr float INSTANT_SPEED = 1000;

Tween Fade(CanvasGroup& group, float alpha, float speed) {
    // The time is in proportion to the alpha still to cover, so that an interrupted fade keeps its
    // pace: from 0.5 to 1 at speed 1 takes 0.5 * 0.2 = 0.1 seconds.
    const float seconds = std::abs(alpha - group.GetAlpha()) * Ui::FADE_DURATION / speed;
    return Tween::Fade(group, alpha, seconds).Linear().RealTime();
}

void SetVisible(CanvasGroup& group, bool visible) {
    Tween::KillAll(group);
    Ui::SetActive(group.Object(), visible);
    group.SetAlpha(visible ? 1 : 0);
    group.blocksInput = visible;
}

std::vector<AnimatedUiElement*> AnimatedElementsIn(const SceneObject& parent) {
    return parent.FindAllInChildren<AnimatedUiElement>(Search::ACTIVE_ONLY);
}

} // namespace

void Ui::Show(CanvasGroup& group, bool fade, bool animated, float fadeSpeed) {
    fade ? FadeIn(group, fadeSpeed) : MakeVisible(group);
    // Must follow the line above, as only active objects are searched for animated elements.
    if (animated) return AnimateElements(group.Object(), true);
    // Nothing else would bring back what an earlier hide has shrunk.
    for (AnimatedUiElement* element : AnimatedElementsIn(group.Object())) element->UndoDisappear();
}

void Ui::Hide(CanvasGroup& group, bool fade, bool animated, float fadeSpeed) {
    if (fade)
        FadeOut(group, fadeSpeed);
    else if (animated) // The wait belongs to the group, so that a new show ends it.
        Tween::Timer(group, DISAPPEAR_WAIT, [&group] { FadeOut(group, INSTANT_SPEED); }).RealTime();
    else
        MakeInvisible(group);
    // Runs now rather than after the wait, as the group must still be active for its elements to
    // be found.
    if (animated) AnimateElements(group.Object(), false);
}

void Ui::FadeIn(CanvasGroup& group, float speed, bool nonInteractableTillFullyActive) {
    Tween::KillAll(group);
    // A group that is still fading out keeps its alpha and rises from there.
    if (!IsActive(group.Object())) {
        group.SetAlpha(0);
        SetActive(group.Object(), true);
    }
    group.blocksInput = true;
    group.interactable = !nonInteractableTillFullyActive;
    const Tween fade = Fade(group, 1, speed);
    if (nonInteractableTillFullyActive) fade.OnComplete([&group] { group.interactable = true; });
}

void Ui::FadeOut(CanvasGroup& group, float speed) {
    Tween::KillAll(group);
    // The group stops blocking input at once, though its object stays active until the fade ends.
    group.blocksInput = false;
    Fade(group, 0, speed).OnComplete([&group] { SetActive(group.Object(), false); });
}

void Ui::MakeVisible(CanvasGroup& group) {
    SetVisible(group, true);
}

void Ui::MakeInvisible(CanvasGroup& group) {
    SetVisible(group, false);
}

void Ui::AnimateElements(SceneObject& parent, bool appear) {
    for (AnimatedUiElement* element : AnimatedElementsIn(parent)) {
        if (IsAnimatedElementActive(element)) appear ? element->Appear() : element->Disappear();
    }
}

bool Ui::IsAnimatedElementActive(const AnimatedUiElement* element) {
    return element && element->IsEnabled() && IsActive(element->Object());
}

const Curve& Ui::GetElasticEase() {
    return App::GetUiElasticEase();
}

bool Ui::IsActive(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return false;
    const Canvas* canvas = object.FindInParents<Canvas>();
    return !canvas || canvas->IsEnabled();
}

void Ui::SetActive(SceneObject& object, bool active) {
    Canvas* canvas = object.Find<Canvas>();
    // Showing activates the object in either case, since an enabled canvas on an inactive object
    // would not be seen.
    if (active || !canvas) object.SetActive(active);
    if (!canvas || canvas->IsEnabled() == active) return;
    canvas->SetEnabled(active);
    VSceneObject::SetLayer(object, active ? "UI" : "Default", true);
}
