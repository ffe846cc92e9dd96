/*
 * Builds the single cycles that AttentionLoop repeats in real time while a component is enabled.
 * MakeCycle runs on every enable, and the first three kinds reset their scale or position there,
 * because disabling kills the loop at any point. RotatingUiElement instead restores its angle when
 * disabled.
 */
#include "framework/core/ui/animations/attention_loops.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(HeartbeatAnimation);
REGISTER_COMPONENT(LightEffect);
REGISTER_COMPONENT(NoAdsButtonAnimation);
REGISTER_COMPONENT(RotatingUiElement);

namespace {

// Seconds
constexpr float HEARTBEAT_REST = 0.3f;
constexpr float BEAT_DURATION = 0.1f;
constexpr float LIGHT_REST = 1;
constexpr float SWEEP_DURATION = 0.75f;
constexpr float NUDGE_REST = 1;
constexpr float NUDGE_DURATION = 0.15f;

constexpr float BEAT_SCALE = 1.1f;
constexpr float NUDGE_DISTANCE = 12; // canvas units

// Appends two moves out to `peak` and back to `rest`.
template <class Move>
Tween ThenTwice(const Tween& sequence, float peak, float rest, Move move) {
    // The way back eases in. With 0.1 s a move, the heartbeat's four moves and two rests of 0.3 s
    // make a cycle of 1 s; the nudge takes 1 + 4 * 0.15 = 1.6 s.
    for (int i = 0; i < 2; ++i) sequence.Then(move(peak)).Then(move(rest).Ease(Ease::IN_QUAD));
    return sequence;
}

void SetAnchoredX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.GetAnchoredPosition().y});
}

} // namespace

Tween HeartbeatAnimation::MakeCycle() {
    Object().SetLocalScale(1);
    const auto beat = [this](float scale) { return Tween::Scale(Object(), scale, BEAT_DURATION); };
    return ThenTwice(Tween::Sequence(*this).Wait(HEARTBEAT_REST), BEAT_SCALE, 1, beat).Wait(HEARTBEAT_REST);
}

Tween LightEffect::MakeCycle() {
    RectTransform& light = Object().Get<RectTransform>("Light");
    const float tilt = (360 - light.Object().LocalEulerAngles().z) * Math::DEG_TO_RAD;
    // The horizontal extent of the tilted light, for a z angle from 270 to 360 degrees. A light of
    // 20 by 100 at 330 is tilted by 30: 20 * 0.866 + 100 * 0.5 = 67.3. With a parent 200 wide it
    // starts at -133.7 and sweeps to 133.7.
    const float lightWidth = light.GetSize().x * std::cos(tilt) + light.GetSize().y * std::sin(tilt);
    const float start = -(lightWidth + Object().Get<RectTransform>("..").GetSize().x) / 2;
    SetAnchoredX(light, start);
    // Each cycle first puts the light back at its start, then rests on both sides of the sweep, so
    // 2 s pass between sweeps.
    return Tween::Sequence(*this)
        .Call([&light, start] { SetAnchoredX(light, start); })
        .Wait(LIGHT_REST)
        .Then(Tween::MoveAnchored(light, Axis::X, -start, SWEEP_DURATION).Linear())
        .Wait(LIGHT_REST);
}

Tween NoAdsButtonAnimation::MakeCycle() {
    RectTransform& rect = Object().Get<RectTransform>();
    // The nudge returns to x = 0, so the button's resting place must be there.
    SetAnchoredX(rect, 0);
    const auto nudge = [&rect](float x) { return Tween::MoveAnchored(rect, Axis::X, x, NUDGE_DURATION); };
    return ThenTwice(Tween::Sequence(*this).Wait(NUDGE_REST), NUDGE_DISTANCE, 0, nudge);
}

void RotatingUiElement::Describe(Fields& fields) {
    fields("period", period);
    fields("clockWise", clockWise);
}

Tween RotatingUiElement::MakeCycle() {
    // Taken on the first enable only, and kept for every later one.
    if (!initialAngle) initialAngle = Object().LocalEulerAngles().z;
    return Tween::RotateLocal(Object(), {0, 0, clockWise ? -360 : 360}, period, Turn::RELATIVE).Linear();
}

void RotatingUiElement::OnDisable() {
    // The loop is killed first, so that it cannot turn the object again after the angle is
    // restored.
    AttentionLoop::OnDisable();
    Object().SetLocalEulerAngles({0, 0, initialAngle.value_or(0)});
}
