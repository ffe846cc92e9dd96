/*
 * Fires a whole volley at once and keeps the hero's rifle animation in step with the cooldown.
 * Init sets the body angle and pose; Firing shoulders the gun again with the weapon's real
 * cooldown before the cycles begin. FireCycle then triggers the animation, shoots and reloads.
 */
#include "game/skills/weapons/rifle.h"

#include "game/run/hero/player_animation_events.h"

namespace {

constexpr Vec3 BODY_ANGLE{14.037f, -45.319f, -5.134f};
constexpr float FIRING_CLIP_LENGTH = 0.417f; // seconds
constexpr float SHOULDER_TIME = 0.1f;        // seconds in which the firing pose blends in

} // namespace

void Rifle::Init(std::shared_ptr<Weapon> served) {
    Gun::Init(std::move(served));
    // Shoulder passes this angle on, so it has to be set before the call below.
    bodyAngle = BODY_ANGLE;
    PlayerAnimationEvents::Instance().SetHandState(PlayerAnimationEvents::IkState::SHOTGUN);
    // The 1 serves as the cooldown only until Firing passes the weapon's own.
    Shoulder(1);
}

void Rifle::Shoulder(float cooldown) const {
    PlayerAnimationEvents::Instance().SetHandAnimationInFiring(FIRING_CLIP_LENGTH, "RifleSpeed", cooldown,
                                                               PlayerAnimationEvents::RIFLE_LAYER, bodyAngle, 1);
}

Routine Rifle::Firing() {
    co_await Seconds(startFiringDelay);
    Shoulder(weapon->Cooldown());
    // The first shot waits until the firing pose has blended in.
    co_await Seconds(SHOULDER_TIME);
    co_await FireCycles();
}

Routine Rifle::FireCycle() {
    PlayerAnimationEvents::Instance().SetAnimatorTrigger("Rifle");
    // Nothing in the loop waits, so all shots fall in one frame. With NUMBER 3, `shotIndex` is 0,
    // 1 and 2 as Fire runs, and derived classes can read it.
    for (shotIndex = 0; shotIndex < weapon->Number(); ++shotIndex) {
        Fire();
        PlayShotSound();
    }
    co_await Reload();
    timeInCooldown = 0;
}
