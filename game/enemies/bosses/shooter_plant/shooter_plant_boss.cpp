/*
 * Turns the plants toward the hero and times their volleys, the first by adding up frame time in
 * Update, the second by a routine that waits between volleys. Both fire through Fire, which hands
 * the volley to ProjectileGenerator. There a second routine sends the seeds out one by one. A line
 * and a fan are the same call: a line has a delay and no angle, a fan an angle and no delay.
 */
#include "game/enemies/bosses/shooter_plant/shooter_plant_boss.h"

#include "engine/animation/animator.h"
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "framework/core/utils/v_random.h"
#include "game/enemies/shots/enemy_projectile_controller.h"
#include "game/run/flow/game_manager.h"
#include "game/skills/projectiles/projectile_generator.h"

#include <algorithm>

REGISTER_COMPONENT(ShooterPlantBoss);
REGISTER_COMPONENT(ShooterPlantBoss2);

namespace {

constexpr float LINE_INTERVAL = 0.2f; // seconds between the seeds of a line

} // namespace

void ShooterPlant::Describe(Fields& fields) {
    BossController::Describe(fields);
    fields.Bind("projectileSpawnPos", projectileSpawnPos);
}

void ShooterPlant::ActiveBoss() {
    BossController::ActiveBoss();
    SetAnimationSpeed(animator->CurrentLength());
}

void ShooterPlant::Update() {
    if (IsAlive()) Object().SetForward(GetDirectionTowardPlayer());
}

void ShooterPlant::FireLine(int count) {
    Fire(count, LINE_INTERVAL, 0);
}

void ShooterPlant::FireFan(int count, float angle) {
    Fire(count, 0, angle);
}

void ShooterPlant::Fire(int count, float interval, float angle) {
    PlaySound("spit");
    ProjectileGenerator::Instance().GetShooterPlantBossProjectile(*this, *projectileSpawnPos, count, interval, angle);
}

void ShooterPlantBoss::Update() {
    if (!IsAlive()) return;
    // Subtracting the period instead of setting the time to zero keeps the remainder. With a
    // period of 2, a time of 2.01 fires and leaves 0.01, so the rhythm does not drift. A frame
    // longer than several periods fires once for each of them. The period has to be above 0 for
    // the loop to end.
    for (fireTime += Time::Delta(); fireTime > generateInterval; fireTime -= generateInterval) RandomProjectileGroups();
    // Set anew each frame, so the glow goes out by itself once a volley has reset the time or the
    // fight is over.
    Telegraph(IsFighting() && fireTime > generateInterval - WARNING_LEAD);
    ShooterPlant::Update();
}

void ShooterPlantBoss::RandomProjectileGroups() {
    constexpr int SEED_COUNT = 3;
    constexpr float FAN_ANGLE = 20;
    // The period is used up all the same, so no volleys pile up while the game is not playing.
    if (!GameManager::Instance().IsPlaying()) return;
    if (VRandom::Range(0, 4) == 3)
        FireLine(SEED_COUNT);
    else
        FireFan(SEED_COUNT, FAN_ANGLE);
}

void ShooterPlantBoss2::Describe(Fields& fields) {
    ShooterPlant::Describe(fields);
    fields("linearFiringCount", linearFiringCount);
    fields("angularFiringCount", angularFiringCount);
    fields("linearProjectileCount", linearProjectileCount);
    fields("angularProjectileCount", angularProjectileCount);
    fields("angle", angle);
    // With both counts at 0 the endless loop in Fight would never reach a wait, and the game would
    // hang.
    fields.Check(linearFiringCount > 0 || angularFiringCount > 0, "the pattern needs at least one volley");
}

void ShooterPlantBoss2::ActiveBoss() {
    ShooterPlant::ActiveBoss();
    StartRoutine(Fight());
}

Routine ShooterPlantBoss2::Fight() {
    // Here `fireTime` is only the length of the first wait; this plant does not count it up. With
    // the default counts a cycle is two lines and one fan, each followed by a full period.
    co_await WindUp(fireTime);
    while (true) {
        for (int volley = 0; volley < linearFiringCount; ++volley) {
            FireLine(linearProjectileCount);
            co_await WindUp(generateInterval);
        }
        for (int volley = 0; volley < angularFiringCount; ++volley) {
            FireFan(angularProjectileCount, angle);
            co_await WindUp(generateInterval);
        }
    }
}

Routine ShooterPlantBoss2::WindUp(float seconds) {
    // A wait of 2 seconds is 1.55 dark and 0.45 glowing. One of 0.3 glows throughout, since the
    // lead may not exceed the wait or the first pause would be negative.
    const float lead = std::min(WARNING_LEAD, seconds);
    co_await Seconds(seconds - lead);
    Telegraph(true);
    co_await Seconds(lead);
    Telegraph(false);
}

// ProjectileGenerator hands out the shooter plant's seeds; their set-up lives here, with their owner.
// The volley runs on the generator, so that the killing hit does not cut it short.
void ProjectileGenerator::GetShooterPlantBossProjectile(EnemyController& plant, SceneObject& mouth, int number,
                                                        float interval, float angleOffset) {
    // The type is read now and the plant passed as an ObjectUse, because the routine can outlast
    // the plant.
    StartRoutine(WaitToGenerateShooterPlantProjectile(ObjectUse(plant.Object()), mouth, plant.GetEnemyType(), number,
                                                      interval, angleOffset));
}

Routine ProjectileGenerator::WaitToGenerateShooterPlantProjectile(ObjectUse plant, Ref<SceneObject> mouth,
                                                                  EnemyType type, int projectileNumber, float interval,
                                                                  float angleOffset) const {
    // The plant is checked before each seed, so a line stops once the plant is gone and `mouth` is
    // not used after that.
    for (int index = 0; index < projectileNumber && plant; ++index) {
        EnemyProjectileController& seed = GetEnemyProjectile(type, mouth->Position());
        SceneObject& rotary = seed.Object().Child("Rotary");
        // The two nested parts turn about different axes, each in a random time, so the seeds
        // tumble out of step with one another.
        SetRotation(rotary, VRandom::Range(0.25f, 0.4f), Math::UP);
        SetRotation(rotary.Child("Model"), VRandom::Range(0.5f, 0.8f), -Math::RIGHT);
        // The hero's position is read again for each seed. In a line of three the last is aimed
        // 0.4 seconds after the first, so it follows a hero who runs.
        seed.SetTarget(player->Position(), AngleInFan(index, projectileNumber, angleOffset));
        co_await Seconds(interval);
    }
}
