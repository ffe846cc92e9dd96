/*
 * Fires a hand gun in volleys with a reload after each, and adds target lock and recoil to what
 * Gun does. InitProjectile gets a bullet from ProjectileGenerator, plays the shot and kicks the
 * pivot. SetGunProjectileAngle then chooses between the closest target in the aiming cone and the
 * plain direction of the base class. The cone and the hand pose are fields, so a template can
 * change both without new code.
 */
#include "game/skills/weapons/revolver/revolver.h"

#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "game/run/hero/player_animation_events.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Revolver);

namespace {

constexpr Vec3 RECOIL{10, 0, 0};     // degrees
constexpr float RECOIL_SHARE = 0.4f; // of the interval between shots, each way

} // namespace

void Revolver::Describe(Fields& fields) {
    Gun::Describe(fields);
    fields.Bind("pivot", pivot);
    fields("aimingAngleEnemy", aimingAngleEnemy);
    fields("handState", handState);
}

void Revolver::Init(std::shared_ptr<Weapon> served) {
    Gun::Init(std::move(served));
    PlayerAnimationEvents::Instance().SetHandState(handState);
}

Routine Revolver::FireCycle() {
    // The volley is awaited to its end, so the reload never overlaps a shot of the same cycle.
    co_await FireVolley();
    co_await Reload();
}

void Revolver::InitProjectile() {
    ProjectileGenerator::Instance().GetGunProjectile(*this, *spawnPos, 0, aimingAngleEnemy);
    PlayShotSound();
    SetShootingShake();
}

void Revolver::SetGunProjectileAngle(ProjectileController& projectileController, const SceneObject& muzzle, float angle,
                                     float angleRange, float angleOffset) {
    // A range of zero skips the search. That case and an empty cone both leave `locked` null and
    // fall through to the base class.
    const SceneObject* locked =
        angleRange > 0 ? ProjectileGenerator::GetClosestTargetInAngleRange(muzzle, angleRange) : nullptr;
    if (locked)
        projectileController.SetTargetPosition(projectileController.Object().Position(), *locked);
    else
        Gun::SetGunProjectileAngle(projectileController, muzzle, angle, angleRange, angleOffset);
}

void Revolver::SetShootingShake() {
    // With an interval of 0.5 seconds, each way takes 0.2, and the gun is level again 0.1 seconds
    // before the next shot.
    const float duration = weapon->Interval() * RECOIL_SHARE;
    // A kick still running is stopped and the pivot levelled first, so that kicks neither fight
    // over the pivot nor add up.
    Tween::KillAll(*pivot);
    pivot->SetLocalRotation(Math::NO_ROTATION);
    Tween::Sequence(*pivot)
        .Then(Tween::RotateLocal(*pivot, RECOIL, duration))
        .Then(Tween::RotateLocal(*pivot, Vec3(0), duration));
}
