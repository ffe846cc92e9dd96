/*
 * Plays the lock's two states: an icon that shakes, then a particle burst that takes its place.
 * Derived pop-ups call HideLock before their entrance and wait for BreakLock within it, continuing
 * with their own steps afterwards.
 */
#include "game/menus/popups/lock_announcement.h"

#include "engine/assets/fields.h"
#include "engine/effects/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "framework/core/audio/audio_manager.h"

namespace {

constexpr float SHAKE_DURATION = 0.65f; // real seconds
constexpr float SHAKE_DEGREES = 30;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 35;

} // namespace

void LockAnnouncement::ShakeLock(SceneObject& target, float duration) {
    // A shake still running is stopped and its tilt undone first, or the new shake would start
    // from a slanted pose.
    Tween::KillAll(target);
    target.SetLocalRotation(Math::NO_ROTATION);
    Tween::ShakeRotation(target, SHAKE_DEGREES, duration, SHAKE_VIBRATO, SHAKE_RANDOMNESS).Linear().RealTime();
}

void LockAnnouncement::Describe(Fields& fields) {
    Announcement::Describe(fields);
    fields.Bind("lock", lockIcon);
    fields.Bind("lockBreak", lockBreak);
}

void LockAnnouncement::HideLock() {
    lockIcon->SetActive(false);
    lockBreak->Object().SetActive(false);
}

Routine LockAnnouncement::BreakLock() {
    lockIcon->SetActive(true);
    ShakeLock(*lockIcon, SHAKE_DURATION);
    // As long as the shake itself, so the icon is swapped for the burst just as it comes to rest.
    co_await Pause(SHAKE_DURATION);

    lockIcon->SetActive(false);
    lockBreak->Object().SetActive(true);
    lockBreak->Play();
    AudioManager::Sfx().Play("game", "feature-unlock");
    isPlayingAnimation = false;
}
