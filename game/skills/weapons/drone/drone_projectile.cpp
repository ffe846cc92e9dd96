/*
 * Ends a bomb by its height alone, while enemies that it touches on the way down are hit without
 * stopping the fall here.
 */
#include "game/skills/weapons/drone/drone_projectile.h"

#include "game/data/utils/game_utils.h"
#include "game/run/effects/vfx_manager.h"
#include "game/skills/weapons/weapon_controller.h"

REGISTER_COMPONENT(DroneProjectile);

namespace {

void PlayImpactSound() {
    GameUtils::PlaySoundWithRandomizedPitch("drone-projectile-impact", 0.3f);
}

} // namespace

void DroneProjectile::Update() {
    // A step can carry the bomb past its spot, so any height at or below the target counts as
    // landed.
    if (Object().Position().y > targetFixedPos.y) return;
    if (weaponController->GetWeapon().Type() == WeaponType::EVO_DRONE)
        VfxManager::Instance().AddEvoDroneProjectileExplosion(Object().Position());
    else
        VfxManager::Instance().AddDroneProjectileExplosion(Object().Position());
    PlayImpactSound();
    // Recycling comes last, since the explosion takes its position from the bomb.
    weaponController->RecycleProjectileGroups(projectileGroup);
}

void DroneProjectile::OnEnemyEnter(EnemyController& enemy, const Collider&) {
    HitEnemy(enemy, true);
    PlayImpactSound();
}
