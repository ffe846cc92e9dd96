// ProjectileGenerator's shots and poison for enemies and bosses.

#include "engine/core/random.h"
#include "engine/tweens/tween.h"
#include "framework/core/utils/v_random.h"
#include "game/data/utils/v_game.h"
#include "game/enemies/bosses/seal/poison_trail.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/shots/enemy_projectile_controller.h"
#include "game/run/effects/reusable_vfx.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_generator.h"

namespace {

constexpr float AIM_DISTANCE = 100;     // units to the point at which a shot without a target is aimed
constexpr float SPREAD_DURATION = 0.2f; // seconds in which a puddle spreads; drying takes as long
constexpr float DRYING_LEAD = 0.4f;     // seconds before the end of its lifespan

// Expects an object that carries an EnemyProjectileController, and starts it at the position.
// Aiming is left to the caller.
EnemyProjectileController& SetUp(SceneObject& object, Vec3 position) {
    auto& shot = object.Get<EnemyProjectileController>();
    shot.SetValues(position);
    return shot;
}

// Degrees from the middle of a fan.
float AngleInFan(int index, int count, float angleOffset) {
    // The fan is centred on 0: five shots 10 degrees apart get -20, -10, 0, 10 and 20, four get
    // -15, -5, 5 and 15, and a single shot goes straight.
    return (float(index) - float(count - 1) / 2) * angleOffset;
}

} // namespace

EnemyProjectileController& ProjectileGenerator::GetEnemyProjectile(EnemyType type, Vec3 position) const {
    return SetUp(LevelPool::Instance().GetEnemyProjectile(type, &GetEnemyProjectileParent()), position);
}

// The shot hangs under the eye and so moves with it, unlike GetEnemyProjectile's shots, which
// share one parent.
EnemyProjectileController& ProjectileGenerator::GetArmadilloProjectile(EnemyType type, SceneObject& eye) {
    EnemyProjectileController& shot = SetUp(LevelPool::Instance().GetEnemyProjectile(type, &eye), eye.Position());
    // A pooled shot can still have the rotation of its last use, so it is turned back to match the
    // eye.
    shot.Object().SetLocalRotation(Math::NO_ROTATION);
    return shot;
}

void ProjectileGenerator::GetQueenProjectiles(EnemyType type, Vec3 centre, int projectilesCount,
                                              float distanceFromBoss) const {
    // One random angle turns the whole ring, so the gaps between the shots differ from volley to
    // volley while their spacing stays even.
    const auto angle = float(EngineRandom().Range(0, 360));
    for (const Vec3& offset : VGame::GetPositionsOnCircle(projectilesCount, distanceFromBoss, 0, 0, angle))
        GetQueenProjectiles2(type, centre + offset, centre);
}

void ProjectileGenerator::GetQueenProjectiles2(EnemyType type, Vec3 start, Vec3 refPos) const {
    // Aims along the line from refPos through start, so the shot flies outwards: with refPos at
    // the origin and start at (3, 0, 0) the aim is (100, 0, 0). The two points must differ, or
    // there is no direction.
    GetEnemyProjectile(type, start).SetAngle(refPos + Math::Normalized(start - refPos) * AIM_DISTANCE);
}

void ProjectileGenerator::SetFireRockBossExplodeProjectiles(EnemyType type, const SceneObject& spawnPosition,
                                                            int projectileNumber, float angleOffset) const {
    const Vec3 origin = spawnPosition.Position();
    // Every ball gets this same point as its target; only the angle passed with it spreads them.
    // Three balls with an offset of 30 leave at -30, 0 and 30 degrees.
    const Vec3 ahead = origin + spawnPosition.Forward() * AIM_DISTANCE;
    for (int index = 0; index < projectileNumber; ++index) {
        SceneObject& ball = LevelPool::Instance().GetFireRockBossExplodeProjectile(type, &GetEnemyProjectileParent());
        SetUp(ball, origin).SetTarget(ahead, AngleInFan(index, projectileNumber, angleOffset));
    }
}

// The volley runs on the generator, so that the killing hit does not cut it short.
void ProjectileGenerator::GetShooterPlantBossProjectile(EnemyController& plant, SceneObject& mouth, int number,
                                                        float interval, float angleOffset) {
    // The enemy type is read now, so the routine needs nothing from the controller once it is
    // running.
    StartRoutine(WaitToGenerateShooterPlantProjectile(ObjectUse(plant.Object()), mouth, plant.GetEnemyType(), number,
                                                      interval, angleOffset));
}

Routine ProjectileGenerator::WaitToGenerateShooterPlantProjectile(ObjectUse plant, Ref<SceneObject> mouth,
                                                                  EnemyType type, int projectileNumber, float interval,
                                                                  float angleOffset) const {
    // The plant's handle is tested before each seed, so a volley can end early between two shots.
    for (int index = 0; index < projectileNumber && plant; ++index) {
        EnemyProjectileController& seed = GetEnemyProjectile(type, mouth->Position());
        SceneObject& rotary = seed.Object().Child("Rotary");
        // The number is the time of half a turn, so a smaller one spins faster. Drawing it anew
        // for each seed keeps the volley from turning in step.
        SetRotation(rotary, VRandom::Range(0.25f, 0.4f), Math::UP);
        SetRotation(rotary.Child("Model"), VRandom::Range(0.5f, 0.8f), -Math::RIGHT);
        // The hero's position is read for each seed, as the mouth's is, so a long volley follows a
        // hero who moves.
        seed.SetTarget(player->Position(), AngleInFan(index, projectileNumber, angleOffset));
        co_await Seconds(interval);
    }
}

void ProjectileGenerator::GeneratePoison(Vec3 position, PoisonType type, float scale) {
    SceneObject& puddle = VfxManager::Instance().AddPoison(position, type);
    // The puddle is reused, and a tween left from its last use would fight with the new ones over
    // the scale.
    Tween::KillAll(puddle);
    puddle.SetLocalScale(0);
    Tween::Scale(puddle, scale, SPREAD_DURATION);
    // Both tweens are set up at once, and the delay keeps them apart. With a lifespan of 5 seconds
    // the puddle spreads until 0.2, starts to dry at 4.6 and is gone at 4.8. A lifespan under 0.6
    // would make the two overlap.
    Tween::Scale(puddle, 0.0f, SPREAD_DURATION)
        .Ease(Ease::IN_QUAD)
        .Delay(puddle.Get<ReusableVfx>().GetLifeSpan() - DRYING_LEAD);
}

PoisonTrail& ProjectileGenerator::GeneratePoisonTrail(EnemyType type) {
    // The trail hangs under the generator and not under the enemy, so it does not move along with
    // whoever leaves it.
    return LevelPool::Instance().GetPoisonTrail(type, &Object()).Get<PoisonTrail>();
}
