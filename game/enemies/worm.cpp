/*
 * Adds a firing loop to the ordinary enemy: Init works out the pace and starts the loop, which
 * waits, spits from the mouth and repeats while the worm lives.
 */
#include "game/enemies/worm.h"

#include "engine/assets/fields.h"
#include "game/data/utils/game_utils.h"
#include "game/enemies/shots/enemy_projectile_controller.h"
#include "game/run/camera/camera_manager.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Worm);

namespace {

constexpr float FIRE_INTERVAL_FACTOR = 0.42525f; // of `generateInterval`
constexpr float SPIT_PITCH_RANGE = 0.2f;

} // namespace

void Worm::Describe(Fields& fields) {
    RegularEnemy::Describe(fields);
    fields.Bind("spawnPos", spawnPos);
}

void Worm::Init() {
    RegularEnemy::Init();
    // A `generateInterval` of 2 gives a shot about every 0.85 seconds.
    fireTime = generateInterval * FIRE_INTERVAL_FACTOR;
    if (!IsMiniBoss()) StartRoutine(KeepFiring());
}

Routine Worm::KeepFiring() {
    while (IsAlive()) {
        co_await Seconds(fireTime);
        Fire();
    }
}

void Worm::Fire() {
    const Vec3 mouth = spawnPos->Position();
    // SetAngle gets a point to aim at, not a direction, hence the mouth plus one step forward.
    ProjectileGenerator::Instance().GetEnemyProjectile(type, mouth).SetAngle(mouth + GetModelTransform().Forward());
    // The shot is fired off screen too; just the sound is left out there.
    if (CameraManager::Instance().IsVisibleInScreen(ScreenSizeType::SCREEN, mouth))
        GameUtils::PlaySoundWithRandomizedPitch("worm-spit", SPIT_PITCH_RANGE);
}
