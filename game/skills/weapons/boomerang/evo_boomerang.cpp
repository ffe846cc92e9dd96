/*
 * Replaces the base's single throw with one timed round, in which Firing advances index and
 * InitProjectile turns it into a heading.
 */
#include "game/skills/weapons/boomerang/evo_boomerang.h"

#include "engine/assets/fields.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(EvoBoomerang);

void EvoBoomerang::Describe(Fields& fields) {
    Boomerang::Describe(fields);
    fields("generateInterval", generateInterval);
}

Routine EvoBoomerang::Firing() {
    co_await Seconds(startFiringDelay);
    for (index = 0; index < weapon->Number(); ++index) {
        co_await WaitUntilPlaying();
        InitProjectile();
        co_await Seconds(generateInterval);
    }
}

void EvoBoomerang::InitProjectile() {
    ProjectileController& boomerang = ProjectileGenerator::Instance().GetBoomerangProjectile(weapon->Type(), Math::UP);
    // Four boomerangs get yaws of 90, 180, 270 and 360 degrees. The yaw comes before Throw, which
    // sends the boomerang along the heading it has by then.
    boomerang.Object().SetEulerAngles({0, 360.0f / float(weapon->Number()) * float(index + 1), 0});
    Throw(boomerang);
}
