/*
 * Each cycle lays a ring once, raises its units one after another, and then waits until the set
 * has had its time and the cooldown is over. Update ages the units apart from that routine and
 * blows up those that have reached their duration. FireCycle hands each place to InitProjectile
 * through currentTurretUnitPosition, which must therefore be set before the call.
 */
#include "game/skills/weapons/turret/turret.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_random.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/turret/turret_ring.h"

REGISTER_COMPONENT(Turret);

void Turret::Describe(Fields& fields) {
    WeaponController::Describe(fields);
    fields("minRadius", minRadius);
    fields("maxRadius", maxRadius);
    fields("generationInterval", generationInterval);
}

void Turret::Update() {
    CheckProjectileLifeTimes(Time::Delta(), 0, true);
}

Routine Turret::FireCycle() {
    const std::vector<Vec3> currentTurretUnitPositions = GetTurretUnitPosition();
    for (const Vec3& place : currentTurretUnitPositions) {
        // The offsets are fixed for the set, but the hero's position is read for each unit: if he
        // walks while they rise, the later ones stand round his new place.
        currentTurretUnitPosition = target->Position() + place;
        InitProjectile();
        co_await Seconds(generationInterval);
    }
    // The last unit is already one generationInterval old here, as the loop also waits after it.
    co_await Seconds(weapon->Duration() + weapon->Cooldown());
}

std::vector<Vec3> Turret::GetTurretUnitPosition() const {
    const auto angle = float(VRandom::Range(0, 360));
    const float radius = VRandom::Range(minRadius, maxRadius);
    const std::vector<Vec3> ring = TurretRing::Lay(weapon->Number(), MINIMUM_PLACEHOLDER_COUNT, radius, angle);
    // Only reports the shortage. Spread still copes with it, by giving the units the same place.
    if (std::ssize(ring) < weapon->Number()) VDebug::LogError("Not enough place holder");
    return TurretRing::Spread(ring, weapon->Number());
}

void Turret::InitProjectile() {
    SceneObject& unit = LevelPool::Instance().GetTurretUnit(&ProjectileGenerator::Instance().Object());
    SetProjectileRange(unit);
    Register(unit.Get<ProjectileController>(), currentTurretUnitPosition);
}
