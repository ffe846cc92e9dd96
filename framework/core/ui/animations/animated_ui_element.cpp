/*
 * Animates its object's scale and rotation through two tweens: `sequence` for appearing,
 * disappearing, toggling and the attention loops, and `holdTweener` for the press. Starting a
 * sequence kills the one before it, and `currentSequenceType` remembers the last kind begun, which
 * decides how a press treats it. ClickHandler, added in OnEnable, calls OnHold and OnRelease.
 * Disabling stops both tweens wherever they are, and enabling restores the full size and upright
 * position.
 */
#include "framework/core/ui/animations/animated_ui_element.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/ui/animations/click_handler.h"
#include "framework/core/ui/ui.h"

REGISTER_COMPONENT(AnimatedUiElement);

namespace {

constexpr Vec3 COLLAPSED{0, 0, 1};
constexpr float PRESSED_SCALE = 0.9f;

// Seconds
constexpr float APPEAR_HEIGHT_DURATION = 0.6f;
constexpr float APPEAR_WIDTH_DURATION = 0.66f;
constexpr float APPEAR_TO_LOOP = 0.33f;
constexpr float DISAPPEAR_DURATION = 0.16f;
constexpr float PRESS_DURATION = 0.1f;
constexpr float TOGGLE_SINK_DURATION = 0.075f;
constexpr float TOGGLE_RISE_DURATION = 0.4f;
constexpr float SWELL_DURATION = 0.175f;
constexpr float PULSE_REST = 1;
constexpr float WIGGLE_REST = 0.35f;
constexpr float WIGGLE_TURN_DURATION = 0.14f;

constexpr float PULSE_SCALE = 1.1f;
constexpr float WIGGLE_SCALE = 1.075f;
constexpr float WIGGLE_ANGLES[] = {5, -5, 5, -5, 0};

} // namespace

void AnimatedUiElement::Describe(Fields& fields) {
    fields("importance", importance);
    fields("clickable", clickable);
    fields("doAppear", doAppear);
}

void AnimatedUiElement::Appear(bool force) {
    if (!doAppear && !force) return;
    KillAnimation();
    Object().SetLocalScale(COLLAPSED);
    // Height and width spring up together, but the width takes 0.06 s longer.
    BeginSequence(SequenceType::APPEAR)
        .Then(Tween::Scale(Object(), Axis::Y, 1, APPEAR_HEIGHT_DURATION).Ease(Ui::GetElasticEase()))
        .With(Tween::Scale(Object(), Axis::X, 1, APPEAR_WIDTH_DURATION).Ease(Ui::GetElasticEase()));
    // The loop starts at 0.33 s and kills this sequence, so an important element skips the rest of
    // its spring and jumps to full size.
    if (importance != Importance::NORMAL) sequence.CallAt(APPEAR_TO_LOOP, [this] { PlayImportanceAnimation(); });
}

void AnimatedUiElement::Disappear(bool force) {
    if (!doAppear && !force) return;
    // Stops the tweens without resetting the transform, so the shrinking starts from the present
    // size, even in the middle of a press or pulse.
    StopTweens();
    BeginSequence(SequenceType::DISAPPEAR).Then(Tween::Scale(Object(), 0, DISAPPEAR_DURATION).Ease(Ease::IN_BACK));
}

void AnimatedUiElement::SetInvisible(bool force) {
    if (!doAppear && !force) return;
    StopTweens();
    Object().SetLocalScale(COLLAPSED);
}

void AnimatedUiElement::UndoDisappear() {
    if (!doAppear || currentSequenceType != SequenceType::DISAPPEAR) return;
    KillAnimation();
    // No longer marked as disappearing, so a second call does nothing.
    currentSequenceType = SequenceType::APPEAR;
}

void AnimatedUiElement::SetImportance(Importance value) {
    // The same value is ignored only while a sequence runs; with none active, setting it again
    // restarts the loop.
    if (importance == value && sequence.IsActive()) return;
    importance = value;
    PlayImportanceAnimation();
}

void AnimatedUiElement::PlayImportanceAnimation() {
    sequence.Kill();
    // OnEnable picks this flag up and plays the loop then.
    if (!Ui::IsActive(Object())) {
        waitingToPlayAnimation = true;
        return;
    }
    // The killed loop may have stopped swollen or tilted. NORMAL ends here, at rest.
    ResetTransform();
    if (importance == Importance::SUPER) PlayWiggle();
    if (importance == Importance::HIGH) PlayPulse();
}

void AnimatedUiElement::OnToggle() {
    BeginSequence(SequenceType::TOGGLE)
        .Then(Tween::Scale(Object(), PRESSED_SCALE, TOGGLE_SINK_DURATION))
        .Then(Tween::Scale(Object(), 1, TOGGLE_RISE_DURATION).Ease(Ui::GetElasticEase()));
    // The bounce replaced the attention loop, so the loop has to be started again afterwards.
    if (importance != Importance::NORMAL) sequence.OnComplete([this] { PlayImportanceAnimation(); });
}

void AnimatedUiElement::OnHold() {
    const CanvasGroup* parentGroup = Object().Parent() ? Object().Parent()->Find<CanvasGroup>() : nullptr;
    if (parentGroup && !parentGroup->interactable) return;
    // A loop is only paused, so that OnRelease can restart it. Any other sequence is killed, or it
    // would fight the press over the scale.
    IsLooping() ? sequence.Pause() : sequence.Kill();
    PressTo(PRESSED_SCALE);
}

void AnimatedUiElement::OnRelease() {
    // The restarted loop opens with a rest, which leaves the 0.1 s return to full size
    // undisturbed: the pulse first touches the scale after 1 s, the wiggle after 0.35 - 0.175 =
    // 0.175 s.
    IsLooping() ? sequence.Restart() : sequence.Kill();
    PressTo(1);
}

void AnimatedUiElement::KillAnimation() {
    StopTweens();
    ResetTransform();
}

void AnimatedUiElement::ResetTransform() {
    Object().SetLocalScale(1);
    Object().SetLocalRotation(Math::NO_ROTATION);
}

void AnimatedUiElement::OnEnable() {
    KillAnimation();
    // The handler stays on the object, so a later enable finds it and does not add a second one or
    // another listener.
    if (clickable && !Object().Find<ClickHandler>()) {
        Object().Add<ClickHandler>();
        button = Object().FindInChildren<Button>();
        if (button) button->onClick.AddListener(this, &AnimatedUiElement::OnButtonClick);
        // One hand on the scale is enough.
        if (Button* own = Object().Find<Button>()) own->pressScale = 1;
    }
    // Comes after KillAnimation above, which would otherwise stop the loop just begun. The flag is
    // cleared first, as the call may set it again.
    if (std::exchange(waitingToPlayAnimation, false)) PlayImportanceAnimation();
}

void AnimatedUiElement::StopTweens() {
    holdTweener.Kill();
    sequence.Kill();
}

Tween AnimatedUiElement::BeginSequence(SequenceType type) {
    sequence.Kill();
    currentSequenceType = type;
    // The sequence runs in real time, so it plays on while the game's time is stopped. Callers go
    // on building it through the returned handle or through `sequence`.
    return sequence = Tween::Sequence(*this).RealTime();
}

void AnimatedUiElement::PlayPulse() {
    BeginSequence(SequenceType::HIGH)
        .Wait(PULSE_REST)
        .Then(Tween::Scale(Object(), PULSE_SCALE, SWELL_DURATION).Ease(Ease::IN_OUT_QUAD))
        .Then(Tween::Scale(Object(), 1, SWELL_DURATION).Ease(Ease::IN_OUT_QUAD))
        .Forever();
}

void AnimatedUiElement::PlayWiggle() {
    BeginSequence(SequenceType::SUPER).Wait(WIGGLE_REST);
    for (const float angle : WIGGLE_ANGLES)
        sequence.Then(Tween::RotateLocal(Object(), {0, 0, angle}, WIGGLE_TURN_DURATION));
    // The five turns take 0.7 s, so they end at 0.35 + 0.7 = 1.05 s and the closing rest brings
    // the cycle to 1.4 s. The swelling fills 0.175 to 0.35 s and the shrinking 1.05 to 1.225 s,
    // both inside the rests. The last angle is 0, so the next cycle begins upright.
    const float wiggleEnd = WIGGLE_REST + std::size(WIGGLE_ANGLES) * WIGGLE_TURN_DURATION;
    sequence.Wait(WIGGLE_REST)
        .At(WIGGLE_REST - SWELL_DURATION, Tween::Scale(Object(), WIGGLE_SCALE, SWELL_DURATION))
        .At(wiggleEnd, Tween::Scale(Object(), 1, SWELL_DURATION))
        .Forever();
}

bool AnimatedUiElement::IsLooping() const {
    return currentSequenceType == SequenceType::HIGH || currentSequenceType == SequenceType::SUPER;
}

void AnimatedUiElement::PressTo(float scale) {
    holdTweener.Kill();
    holdTweener = Tween::Scale(Object(), scale, PRESS_DURATION).RealTime();
}
