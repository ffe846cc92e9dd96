/*
 * Runs a turret from its rise to its recycling. SetValues starts the rise and a firing routine,
 * which picks a target, leaves the head half an interval to turn, and then shoots. Meanwhile the
 * physics step keeps turning the head toward the target that the routine stored last. The shots
 * come from ProjectileGenerator and carry the controller of the turret's weapon.
 */
#include "game/skills/weapons/turret/turret_unit.h"

#include "engine/assets/fields.h"
#include "game/data/utils/v_game.h"
#include "game/run/flow/game_manager.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapon.h"
#include "game/skills/weapons/weapon_controller.h"

REGISTER_COMPONENT(TurretUnit);

namespace {

constexpr float RISE_DEPTH = 1.5f;
constexpr float RISE_TIME = 0.5f; // seconds

} // namespace

void TurretUnit::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields.Bind("head", head);
    fields.Required("spawnPoses", spawnPoses);
    // SetProjectiles reads spawnPoses at pipeIndex and divides by its size, so the list must not
    // be empty.
    fields.Check(!spawnPoses.empty(), "a turret needs a muzzle");
}

void TurretUnit::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    ProjectileController::SetValues(firedBy, std::move(group), startPosition);
    AppearAnimation();
    WeaponFiring();
}

void TurretUnit::AppearAnimation() const {
    // Only the head starts below and comes up; the unit itself is at its place from the start.
    head->SetLocalPosition(-Math::UP * RISE_DEPTH);
    Tween::MoveLocal(*head, Axis::Y, 0, RISE_TIME).Ease(Ease::OUT_CUBIC);
}

void TurretUnit::OnRecycle() {
    target = {};
    // A rise that is still running would otherwise go on moving the head after the unit has been
    // recycled.
    Tween::KillAll(*head);
}

void TurretUnit::WeaponFiring() {
    // Without this, a second call would leave two firing loops running side by side.
    StopAllRoutines();
    StartRoutine(KeepFiring());
}

Routine TurretUnit::KeepFiring() {
    // At an interval of 1 second the first target is picked after 1 second, and the shots follow
    // at 1.5, 2.5 and so on.
    co_await Seconds(weapon->Interval());
    while (true) {
        target = GetTarget();
        co_await Seconds(weapon->Interval() / 2);
        SetProjectiles();
        co_await Seconds(weapon->Interval() / 2);
    }
}

ObjectUse TurretUnit::GetTarget() const {
    SceneObject* closest = ProjectileGenerator::GetClosestTarget(Object());
    return closest ? ObjectUse(*closest) : ObjectUse();
}

void TurretUnit::TurnToTarget() {
    if (target) VGame::LookAtYAxis(rotationSequence, *head, target.Get()->Position(), weapon->Interval() / 2);
}

void TurretUnit::SetProjectiles() {
    // The target was picked half an interval ago and may be gone. A shot that is left out does not
    // advance pipeIndex, so the same muzzle is next.
    if (!target || !GameManager::Instance().IsPlaying()) return;
    ProjectileGenerator::Instance().GetTurretProjectile(spawnPoses[pipeIndex]->Position(), target.Get(),
                                                        *weaponController);
    pipeIndex = (pipeIndex + 1) % spawnPoses.size();
}

// ProjectileGenerator hands out the turrets' shots; their set-up lives here, with their owner.
ProjectileController& ProjectileGenerator::GetTurretProjectile(Vec3 start, const SceneObject* target,
                                                               WeaponController& weaponController) {
    ProjectileController& shot = GetProjectile(weaponController.GetWeapon().Type());
    weaponController.SetProjectileRange(shot.Object());
    // With no group the shot is not in projectileGroups, so the weapon neither ages it nor removes
    // it on a reset.
    shot.SetValues(weaponController, nullptr, start);
    Aim(shot, target);
    PlaySound("weapon-turret-shot");
    return shot;
}
