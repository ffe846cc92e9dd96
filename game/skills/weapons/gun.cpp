/*
 * Holds what hand-held guns share: the model in the hand, the sounds named by their asset fields,
 * the reload and the launch of a bullet. GetGunProjectile launches first and then hands the bullet
 * back to the gun, which sets its angle from the aim and the spread.
 */
#include "game/skills/weapons/gun.h"

#include "engine/assets/fields.h"
#include "framework/core/audio/audio_manager.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

namespace {

constexpr float RELOAD_END_LEAD = 0.4f; // seconds from the closing sound of a reload to the next shot

} // namespace

void Gun::Describe(Fields& fields) {
    WeaponController::Describe(fields);
    fields.Bind("spawnPosition", spawnPos);
    fields.Reference("shotSound", shotSound, "sound");
    fields.Reference("reloadSound", reloadSound, "sound");
}

void Gun::Init(std::shared_ptr<Weapon> served) {
    WeaponController::Init(std::move(served));
    SetWeaponInHand();
}

void Gun::PlayShotSound() const {
    AudioManager::Sfx().Play("game", shotSound);
}

Routine Gun::Reload() {
    // An empty reloadSound also mutes the closing sound, but the waits stay the same.
    const bool isHeard = !reloadSound.empty();
    if (isHeard) AudioManager::Sfx().Play("game", reloadSound);
    // A cooldown of 1.5 seconds splits into 1.1 and 0.4, so the closing sound falls inside the
    // cooldown and does not lengthen it.
    co_await CoolDown(weapon->Cooldown() - RELOAD_END_LEAD);
    if (isHeard) AudioManager::Sfx().Play("game", "weapon-revolver-reload-end");
    co_await CoolDown(RELOAD_END_LEAD);
}

// ProjectileGenerator hands out the guns' bullets; their set-up lives here, with their owner.
ProjectileController& ProjectileGenerator::GetGunProjectile(WeaponController& gun, const SceneObject& spawnTransform,
                                                            float aimingAngle, float angleRange, float angleOffset) {
    const Vec3 start = spawnTransform.Position();
    ProjectileController& projectile = Launch(gun, start);
    gun.SetGunProjectileAngle(projectile, spawnTransform, aimingAngle, angleRange, angleOffset);
    // The fire effect takes its direction from the hero's rotating part, not from the bullet, so
    // spread does not tilt it.
    VfxManager::Instance().AddFireEffect(start, PlayerController::Instance().GetRotatingPart().EulerAngles(),
                                         player.Get());
    return projectile;
}
