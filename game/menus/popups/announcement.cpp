#include "game/menus/popups/announcement.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/effects/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/ui/ui.h"

namespace {

constexpr float SHAKE_DURATION = 0.65f; // real seconds
constexpr float SHAKE_DEGREES = 30;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 35;

void ShakeLock(SceneObject& lock, float duration) {
    Tween::KillAll(lock);
    lock.SetLocalRotation(Math::NO_ROTATION);
    Tween::ShakeRotation(lock, SHAKE_DEGREES, duration, SHAKE_VIBRATO, SHAKE_RANDOMNESS).Linear().RealTime();
}

} // namespace

void Announcement::Describe(Fields& fields) {
    fields.Bind("continueText", continueText);
    fields.Action("OnClosePressed", this, &Announcement::OnClosePressed);
}

void Announcement::OnClosePressed() {
    if (closed) return;
    AudioManager::Sfx().Play("click");
    if (isPlayingAnimation)
        animationSkipped = true;
    else
        Close();
}

void Announcement::Begin(Routine performance) {
    isPlayingAnimation = true;
    animationSkipped = false;
    closed = false;
    Ui::MakeInvisible(*continueText);
    AudioManager::Sfx().Play("game", "whoosh");
    StopAllRoutines();
    StartRoutine(std::move(performance));
}

Routine Announcement::Pause(float seconds) {
    for (float waited = 0; waited < seconds && !animationSkipped && !closed; waited += Time::UnscaledDelta())
        co_await NextFrame();
}

void Announcement::ShowPrompt() {
    Ui::FadeIn(*continueText);
}

void Announcement::HideLock() {
    Object().Child("Lock").SetActive(false);
    Object().Child("LockBreak").SetActive(false);
}

Routine Announcement::BreakLock() {
    SceneObject& lock = Object().Child("Lock");
    lock.SetActive(true);
    ShakeLock(lock, SHAKE_DURATION);
    co_await Pause(SHAKE_DURATION);

    lock.SetActive(false);
    SceneObject& shards = Object().Child("LockBreak");
    shards.SetActive(true);
    shards.Get<ParticleSystem>().Play();
    AudioManager::Sfx().Play("game", "feature-unlock");
    isPlayingAnimation = false;
}
