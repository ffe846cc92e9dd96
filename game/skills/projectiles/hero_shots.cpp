// ProjectileGenerator's shots for the hero's weapons.

#include "engine/tweens/tween.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/utils/v_random.h"
#include "game/data/utils/v_game.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/story_manager.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/rocket/rocket_explosion.h"
#include "game/skills/weapons/weapon_controller.h"

namespace {

// Seconds for half a turn.
constexpr float BOOMERANG_SPIN = 0.16f;
constexpr float FORCEFIELD_SPIN = 15;
constexpr float DISK_SPIN = 0.2f;
constexpr float GRENADE_SPIN = 0.2f;

constexpr float LOB_SCREEN_SCALE = 0.9f; // of the ground on which an evolved rocket without a target falls
constexpr float BOSS_SCATTER = 2;        // units by which a beam strays from a boss

void PlaySound(std::string_view id) {
    AudioManager::Sfx().Play("game", id);
}

// Gives back the same object, so that a pooled one can be placed and returned in one expression.
SceneObject& Placed(SceneObject& object, Vec3 position) {
    object.SetPosition(position);
    return object;
}

} // namespace

// The common start of shots that belong to a weapon: take one from the pool, set its range, and
// register it with its starting point. The shot has no direction yet; the caller must aim it.
ProjectileController& ProjectileGenerator::Launch(WeaponController& weaponController, Vec3 start) {
    ProjectileController& projectile = GetProjectile(weaponController.GetWeapon().Type());
    weaponController.SetProjectileRange(projectile.Object());
    weaponController.Register(projectile, start);
    return projectile;
}

// Reads the projectile's own position, so it must come after the shot has been given its start.
// Without a target the shot heads for a random point around the hero, within the screen's area
// times `screenScale`.
void ProjectileGenerator::Aim(ProjectileController& projectile, const SceneObject* target, float screenScale) const {
    if (target)
        projectile.SetTargetPosition(projectile.Object().Position(), *target);
    else
        projectile.SetAngle(GetRandomPositionInScreen(screenScale, player->Position()));
}

ProjectileController& ProjectileGenerator::GetKnifeProjectile(WeaponController& weaponController) {
    ProjectileController& knife = Launch(weaponController, GetProjectileSpawnPos());
    // Closest is measured from the hero, not from the point where the knife appears.
    Aim(knife, GetClosestTarget(*player));
    PlaySound("weapon-knife");
    return knife;
}

ProjectileController& ProjectileGenerator::GetSwordProjectile(WeaponController& weaponController) {
    // Hangs under the weapon controller and so moves with it. Launch is not used because it would
    // take the slash without a parent and set a range.
    ProjectileController& slash = GetProjectile(weaponController.GetWeapon().Type(), &weaponController.Object());
    weaponController.Register(slash, GetProjectileSpawnPos());
    PlaySound("weapon-light-sword");
    return slash;
}

ProjectileController& ProjectileGenerator::GetRocketProjectile(WeaponController& weaponController) {
    const bool isLobbed = weaponController.GetWeapon().Type() == WeaponType::EVO_ROCKET;
    ProjectileController& rocket = Launch(weaponController, GetProjectileSpawnPos());
    // Takes a random target, unlike the knife. Without one, the lobbed rocket gets a point inside
    // the screen because it comes down there, while the plain one gets the wider area and flies
    // on.
    Aim(rocket, GetRandomTarget(), isLobbed ? LOB_SCREEN_SCALE : OUT_OF_SCREEN_SCALE);
    PlaySound("weapon-rocket-launch");
    return rocket;
}

// Starts at the hero's own position rather than at the usual spawn point. The caller picks the
// target, and may pass null for a random direction.
ProjectileController& ProjectileGenerator::GetQuantumBallProjectile(WeaponController& weaponController,
                                                                    const SceneObject* target, float screenScale) {
    ProjectileController& ball = Launch(weaponController, player->Position());
    Aim(ball, target, screenScale);
    return ball;
}

ProjectileController& ProjectileGenerator::GetGunProjectile(WeaponController& gun, const SceneObject& spawnTransform,
                                                            float aimingAngle, float angleRange, float angleOffset) {
    const Vec3 start = spawnTransform.Position();
    ProjectileController& projectile = Launch(gun, start);
    // The gun works out the direction itself from the muzzle and the angles, so Aim is not used
    // and no target is looked for.
    gun.SetGunProjectileAngle(projectile, spawnTransform, aimingAngle, angleRange, angleOffset);
    // The flash appears at the muzzle but turns with the hero's rotating part and is attached to
    // the hero, so it keeps up with a hero who runs.
    VfxManager::Instance().AddFireEffect(start, PlayerController::Instance().GetRotatingPart().EulerAngles(),
                                         player.Get());
    return projectile;
}

ProjectileController& ProjectileGenerator::GetMeteorite(WeaponController& weaponController, Vec3 refPosition,
                                                        float radius) {
    // Only the direction is random, so meteorites land on the rim of the circle and not inside it:
    // a radius of 3 puts each one 3 units from refPosition.
    const Vec3 offset = Math::Heading(VRandom::Range(0.0f, 360.0f)) * radius;
    auto& meteorite = LevelPool::Instance().GetSGradeMeteoriteExplosion(&Object()).Get<ProjectileController>();
    weaponController.Register(meteorite, refPosition + offset);
    return meteorite;
}

ProjectileController& ProjectileGenerator::GetTurretProjectile(Vec3 start, const SceneObject* target,
                                                               WeaponController& weaponController) {
    ProjectileController& shot = GetProjectile(weaponController.GetWeapon().Type());
    weaponController.SetProjectileRange(shot.Object());
    // The shot gets its values directly instead of through the controller's Register, which is why
    // Launch is not used. This also has to come before Aim, which reads the shot's position.
    shot.SetValues(weaponController, nullptr, start);
    Aim(shot, target);
    PlaySound("weapon-turret-shot");
    return shot;
}

// Only the evolved one travels with the hero.
ProjectileController& ProjectileGenerator::GetBoomerangProjectile(WeaponType type, Vec3 normalVector) {
    // No controller is passed in, so neither range nor registration is dealt with here, and the
    // position has to be set by hand.
    ProjectileController& boomerang = GetProjectile(type, type == WeaponType::EVO_BOOMERANG ? player.Get() : nullptr);
    boomerang.Object().SetPosition(GetProjectileSpawnPos());
    SetRotation(boomerang.Object().Child("Rotary"), BOOMERANG_SPIN, normalVector);
    const SceneObject* closest = GetClosestTarget(*player);
    // The target is fixed as a point at the throw, so the boomerang does not follow an enemy that
    // moves away.
    boomerang.SetTarget(closest ? closest->Position() : GetRandomPosOutOfScreen());
    PlaySound("weapon-boomerang");
    return boomerang;
}

ProjectileController& ProjectileGenerator::GetForcefieldProjectile(WeaponType type, SceneObject& parent) {
    PlaySound("weapon-force-field");
    ProjectileController& area = GetProjectile(type, &parent);
    SceneObject& model = area.Object().Child("Model");
    // The pooled model may have stopped at any angle, so it is set straight before the new spin
    // begins.
    model.SetRotation(Math::NO_ROTATION);
    SetRotation(model, FORCEFIELD_SPIN, Math::UP);
    return area;
}

// The disk turns about its own axis through "Rotary"; any circling around the hero has to come
// from the parent. It is left without position, range or sound.
ProjectileController& ProjectileGenerator::GetRotatingDiskProjectile(WeaponType type, SceneObject& parent) {
    ProjectileController& disk = GetProjectile(type, &parent);
    SetRotation(disk.Object().Child("Rotary"), DISK_SPIN, Math::UP);
    return disk;
}

SceneObject& ProjectileGenerator::GetOrbitalStrikeLaser(const SceneObject* target, float screenScale, WeaponType type) {
    // The return type is spelled out because a plain `auto` would drop the reference and return a
    // copy of the scene object.
    const auto strikeAt = [&](Vec3 position) -> SceneObject& {
        return GetEvoOrbitalStrikeLaser(position, type, Object());
    };
    // An active boss overrides both the target and the screen scale. The strike lands at a random
    // point within 2 units of it, so repeated beams do not all hit the same spot.
    if (boss && StoryManager::Instance().IsBossActive())
        return strikeAt(boss.Get()->Position() + VGame::GetRandomPointInDisc(BOSS_SCATTER));
    return strikeAt(target ? target->Position() : GetRandomPositionInScreen(screenScale, player->Position()));
}

// Plays the sound for plain strikes as well, since GetOrbitalStrikeLaser ends here on every path.
// The parent is the caller's choice, so a beam can hang under something that moves.
SceneObject& ProjectileGenerator::GetEvoOrbitalStrikeLaser(Vec3 targetPosition, WeaponType type, SceneObject& parent) {
    PlaySound("weapon-orbital-strike");
    return Placed(LevelPool::Instance().GetOrbitalStrikeLaser(type, &parent), targetPosition);
}

SceneObject& ProjectileGenerator::GetEvoOrbitalStrikeProjectileParent(Vec3 position, float speed) {
    SceneObject& pivot = LevelPool::Instance().GetEvoOrbitalStrikeProjectileParent(&Object());
    pivot.SetPosition(position);
    // The spin takes a time and not a speed, hence the inverse: a speed of 4 gives 0.25 seconds
    // for half a turn. The speed must not be 0.
    SetRotation(pivot, 1 / speed, Math::UP);
    return pivot;
}

SceneObject& ProjectileGenerator::GetGrenade(WeaponType type) {
    LevelPool& pool = LevelPool::Instance();
    // The two kinds come from separate pools, but both need a "Rotary" child for the spin.
    SceneObject& grenade = type == WeaponType::EVO_SOLAR_GRENADE ? pool.GetEvoSolarGrenadeProjectile(&Object())
                                                                 : pool.GetSolarGrenadeProjectile(&Object());
    SetRotation(grenade.Child("Rotary"), GRENADE_SPIN, Math::UP);
    // The spawn point is read at the throw, and the grenade is not parented to it, so it does not
    // follow that point afterwards.
    return Placed(grenade, solarGrenadeSpawnPos->Position());
}

SceneObject& ProjectileGenerator::GetDroneAimingArea(Vec3 startPosition) {
    return Placed(LevelPool::Instance().GetDroneAimingArea(&Object()), startPosition);
}

SceneObject& ProjectileGenerator::GetEvoDroneAimingArea(Vec3 startPosition) {
    return Placed(LevelPool::Instance().GetEvoDroneAimingArea(&Object()), startPosition);
}

// The visible explosion and the collider that does the damage are separate pooled objects; only
// the collider is returned.
RocketExplosion& ProjectileGenerator::GetRocketExplosionCollider(Vec3 pos) {
    VfxManager::Instance().AddRocketExplosion(pos);
    auto& blast = LevelPool::Instance().GetRocketExplosionCollider(&Object()).Get<RocketExplosion>();
    // Evolved rockets draw on the same pool and change the radius, so without this a plain blast
    // could keep the size of an evolved one.
    blast.ResetRadius();
    return blast;
}

RocketExplosion& ProjectileGenerator::GetEvoRocketExplosionCollider(Vec3 pos, float explosionSize) {
    // The same size scales the effect and sets the blast's radius, so what is seen and what does
    // damage grow together. Change both or neither.
    VfxManager::Instance().AddEvoRocketExplosion(pos).SetLocalScale(explosionSize);
    auto& blast = LevelPool::Instance().GetRocketExplosionCollider(&Object()).Get<RocketExplosion>();
    blast.SetRadius(explosionSize);
    return blast;
}
