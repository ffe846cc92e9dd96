/*
 * Shows the gem balance and animates its rises. A rise is first only noted; the first absorbed
 * gem, or a timeout in Update, starts the count, and later gems just add sound, vibration and a
 * pulse of the icon. Falls and direct sets cancel whatever is running. The number on screen and
 * the balance it is heading for are kept apart, so a new balance can arrive in the middle of a
 * count.
 */
#include "framework/common_ui/inventory/gem_group.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/audio/vibration_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/ui/ui.h"

#include <string>

namespace {

constexpr float COUNT_DURATION = 0.8f;       // real seconds of a count up
constexpr float LARGE_COUNT_DURATION = 1.6f; // of a rise of LARGE_COUNT_CHANGE or more
constexpr int LARGE_COUNT_CHANGE = 100;
constexpr float PULSE_DURATION = 0.12f; // real seconds out and back

float RealNow() {
    return static_cast<float>(Time::UnscaledNow());
}

} // namespace

REGISTER_COMPONENT(GemGroup);

void GemGroup::Describe(Fields& fields) {
    UiElement::Describe(fields);
}

// May be called again, but with the text and icon at rest: their scales of this moment are the
// ones that later pulses return to.
void GemGroup::Init() {
    text = Object().Get<Text>("Text");
    icon = Object().Child("Icon");
    initialTextScale = text->Object().LocalScale();
    initialIconScale = icon->LocalScale();
    // Writes out a balance that was set before the text was found.
    ShowCount(tweeningCount);
    if (std::exchange(listenersInitialized, true)) return;
    EventManager::AddListener<Events::UI::GemParticleAbsorbed>(this, &GemGroup::OnGemParticleAbsorbed);
}

void GemGroup::SetCount(int balance) {
    // A count left running would overwrite the new balance at its next step.
    countTweener.Kill();
    countScaleTweener.Kill();
    waitingForParticles = countChanged = countIncreased = false;
    count = countAfterAnimation = balance;
    // The stopped scale tween may have left the text enlarged.
    if (text) text->Object().SetLocalScale(initialTextScale);
    ShowCount(balance);
}

void GemGroup::UpdateCount(int balance) {
    // The comparison is with the number on screen, not the target: in a count from 10 to 50 that
    // shows 30, a balance of 25 is set at once.
    if (balance <= tweeningCount) return SetCount(balance);
    // Repeating the same balance must not restart the wait for the gems.
    if (balance == countAfterAnimation) return;
    countChanged = countIncreased = true;
    count = tweeningCount;
    countAfterAnimation = balance;
    // From 20 shown to a balance of 120 the rise is 100, which already takes the longer duration.
    largeCountChange = balance - count >= LARGE_COUNT_CHANGE;
    // A count already running goes on to the new balance; otherwise the gems that fly here start it.
    if (countTweener.IsActive()) return CountUp();
    waitingForParticles = true;
    particleWaitStartTime = RealNow();
}

void GemGroup::Update() {
    if (waitingForParticles && RealNow() - particleWaitStartTime >= MAX_PARTICLE_WAIT) CountUp();
}

void GemGroup::OnGemParticleAbsorbed() {
    const float now = RealNow();
    if (waitingForParticles) CountUp();

    // A steady stream plays at 1, 1.02, 1.04 and so on. The pitch also climbs for gems whose sound
    // is skipped below.
    currentGemPitch = now - lastGemPitchTime > GEM_PITCH_TIMEOUT ? 1 : currentGemPitch + GEM_PITCH_STEP;
    lastGemPitchTime = now;
    // Several gems absorbed in one frame share the same time, so only the first of them sounds.
    if (now - lastGemSoundTime >= GEM_SOUND_MIN_INTERVAL) {
        lastGemSoundTime = now;
        if (auto sound = AudioManager::Sfx().Play("gem-absorb")) sound->SetPitch(currentGemPitch);
    }
    if (now - lastGemParticleVibrateTime >= GEM_PARTICLE_VIBRATE_MIN_INTERVAL) {
        lastGemParticleVibrateTime = now;
        VibrationManager::Selection();
    }
    if (icon && now - lastScaleTime >= GEM_SCALE_MIN_INTERVAL) {
        lastScaleTime = now;
        Pulse(*icon, initialIconScale, GEM_ABSORB_SCALE, gemScaleTweener);
    }
}

void GemGroup::CountUp() {
    waitingForParticles = false;
    if (!text) return;
    countTweener.Kill();
    // A restart goes on from the number on screen, so the counter does not jump back when the
    // balance rises again.
    const int from = tweeningCount;
    const int to = countAfterAnimation;
    countTweener = Tween::Value(*this, static_cast<float>(from), static_cast<float>(to),
                                largeCountChange ? LARGE_COUNT_DURATION : COUNT_DURATION,
                                [this, to](float shown) { ShowCount(std::min(to, static_cast<int>(shown))); })
                       .Ease(Ease::OUT_QUAD)
                       .RealTime()
                       .OnComplete([this, to] {
                           // The steps pass through float and are cut to whole numbers; this sets
                           // the exact balance at the end.
                           ShowCount(to);
                           count = to;
                           countChanged = countIncreased = false;
                           countScaleTweener =
                               Tween::Scale(text->Object(), initialTextScale, PULSE_DURATION).RealTime();
                       });
    // The text grows at the start and stays large for the whole count; the completion above
    // shrinks it back.
    countScaleTweener = Tween::Scale(text->Object(), initialTextScale * ADD_GEM_TEXT_SCALE, PULSE_DURATION).RealTime();
}

void GemGroup::ShowCount(int shown) {
    tweeningCount = shown;
    if (text) text->SetText(std::to_string(shown));
}

void GemGroup::Pulse(SceneObject& target, Vec3 initialScale, Vec3 scale, Tween& tweener) {
    tweener.Kill();
    // Starting from the resting scale keeps pulses that overlap from adding up.
    target.SetLocalScale(initialScale * scale);
    tweener = Tween::Scale(target, initialScale, PULSE_DURATION).Ease(Ease::OUT_QUAD).RealTime();
}

void GemGroup::Show() {
    Ui::Show(Group(), true, false, APPEAR_SPEED);
}

void GemGroup::Hide() {
    Ui::Hide(Group(), true, false, APPEAR_SPEED);
}
