/*
 * Flies the bullet, casts for enemies on its way, and replaces it with a black hole as soon as it
 * hits, has gone too far or leaves the arena. The hole takes over the bullet's controller and
 * meteorite settings.
 */
#include "game/skills/weapons/void_gun/void_gun_projectile.h"

#include "game/data/utils/game_utils.h"
#include "game/enemies/enemy_controller.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapon.h"
#include "game/skills/weapons/void_gun/s_grade_black_hole.h"

REGISTER_COMPONENT(VoidGunProjectile);

void VoidGunProjectile::PhysicsStep() {
    OnMovement();
    Raycasting(true, true);
    // A hit in Raycasting has already opened a hole and ended the bullet. Without this test the
    // same step could open a second one.
    if (!IsIdle()) CheckBlackHoleAuto_Generation();
}

void VoidGunProjectile::HitEnemy(EnemyController& enemy, bool) {
    GenerateBlackHole(enemy.Object().Position());
}

void VoidGunProjectile::CheckBlackHoleAuto_Generation() {
    const Vec3 position = Object().Position();
    // Measured from where the hero is now, so the bullet flies further if he follows it.
    const bool isOutOfRange = glm::distance(position, PlayerController::Instance().Position()) >= weapon->Range();
    if (isOutOfRange || EnvironmentManager::Instance().IsOutOfEnvironment(position, 0)) GenerateBlackHole(position);
}

void VoidGunProjectile::GenerateBlackHole(Vec3 position) {
    GameUtils::PlaySoundWithRandomizedPitch("weapon-void-gun-impact", 0.3f);
    auto& hole = LevelPool::Instance().GetBlackHole(&ProjectileGenerator::Instance().Object()).Get<SGradeBlackHole>();
    // Must precede SetValues, which reads the count to decide whether to start the meteorites.
    hole.SetMeteoriteState(meteorites);
    // A group that is in no books: nothing that happens to the weapon ends the hole.
    hole.SetValues(*weaponController, std::make_shared<ProjectileGroup>(), Math::Flat(position));
    Hit(DESTROY);
}
