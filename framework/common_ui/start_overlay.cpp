/*
 * Runs the pulsing text of the tap-to-start overlay and turns a tap into the event that starts a
 * run. Start remembers the text's rest scale, subscribes to two events and begins the pulse at
 * once. A later Core::Init event restarts the pulse, and Progression::Start ends it. OnClick only
 * sends that second event, so a tap stops the pulse by the same path as a start announced from
 * elsewhere.
 */
#include "framework/common_ui/start_overlay.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"

REGISTER_COMPONENT(StartOverlay);

namespace {

constexpr float SETTLE_TIME = 0.25f; // seconds back to the rest scale
constexpr int SQUEEZES = 3;          // back and forth after the first

} // namespace

void StartOverlay::Describe(Fields& fields) {
    fields.Action("OnClick", this, &StartOverlay::OnClick);
}

void StartOverlay::Start() {
    text = Object().Child("Text");
    // Read before the first pulse, because RestartPulse writes this value back to the text and
    // derives each target from it. Restarts therefore cannot make the text drift in size.
    initialTextScale = text->LocalScale();
    EventManager::AddListener<Events::Core::Init>(this, &StartOverlay::RestartPulse);
    EventManager::AddListener<Events::Progression::Start>(this, &StartOverlay::StopPulse);
    RestartPulse();
}

void StartOverlay::OnClick() {
    EventManager::Call<Events::Progression::Start>();
}

// The text squeezes across while it stretches up, and the reverse: 1.8 s a cycle, from the remembered scale.
void StartOverlay::RestartPulse() {
    textSequence.Complete();
    Tween::KillAll(*text);
    text->SetLocalScale(initialTextScale);
    auto axis = [this](Axis which, float to, float seconds) { return Tween::Scale(*text, which, to, seconds); };
    // With the constants as they are, the first squeeze runs from 0.75 to 0.95 s, three more
    // follow until 1.55 s, and settling ends at 1.8 s.
    const float squeezeStart = TEXT_ANIMATION_INTERVAL + TEXT_ANIMATION_STEP;
    const float settleStart = squeezeStart + SQUEEZES * TEXT_ANIMATION_STEP;
    const float x = initialTextScale.x;
    const float y = initialTextScale.y;
    // For a rest scale of 1, x goes to 0.92, then 1.08, 0.92 and 1.08, and settles from there to
    // 1. An odd SQUEEZES leaves the yoyo at its far end.
    textSequence = Tween::Sequence(*this)
                       .At(TEXT_ANIMATION_INTERVAL,
                           axis(Axis::X, x * (1 - TEXT_SCALE_CHANGE_X), TEXT_ANIMATION_STEP).Ease(Ease::IN_OUT_SINE))
                       .At(squeezeStart, axis(Axis::X, x * (1 + TEXT_SCALE_CHANGE_X), TEXT_ANIMATION_STEP)
                                             .Ease(Ease::IN_OUT_SINE)
                                             .Loops(SQUEEZES)
                                             .Yoyo())
                       .At(settleStart, axis(Axis::X, x, SETTLE_TIME).Ease(Ease::OUT_QUAD))
                       .At(TEXT_ANIMATION_INTERVAL,
                           axis(Axis::Y, y * (1 + TEXT_SCALE_CHANGE_Y), TEXT_ANIMATION_STEP).Ease(Ease::IN_OUT_SINE))
                       .At(squeezeStart, axis(Axis::Y, y * (1 - TEXT_SCALE_CHANGE_Y), TEXT_ANIMATION_STEP)
                                             .Ease(Ease::IN_OUT_SINE)
                                             .Loops(SQUEEZES)
                                             .Yoyo())
                       .At(settleStart, axis(Axis::Y, y, SETTLE_TIME).Ease(Ease::OUT_QUAD))
                       .RealTime()
                       .Forever();
}

// The text keeps the scale it has until the next start of the scene.
void StartOverlay::StopPulse() {
    textSequence.Kill();
    Tween::KillAll(*text);
}
