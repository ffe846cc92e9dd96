/*
 * Draws one list of targets per cycle and puts each in currentTarget just before InitProjectile,
 * where a subclass can read it through CurrentTarget. A zero INTERVAL fires the whole list without
 * a pause.
 */
#include "game/skills/weapons/target_list_weapon.h"

#include "engine/app/time.h"
#include "game/skills/projectiles/projectile_generator.h"

void TargetListWeapon::Update() {
    CheckProjectileLifeTimes(Time::Delta());
}

Routine TargetListWeapon::FireCycle() {
    const std::vector<ObjectUse> targets = ProjectileGenerator::GetDifferentRandomTargets(weapon->Number());
    for (const ObjectUse& slot : targets) {
        currentTarget = slot;
        InitProjectile();
        if (weapon->Interval() != 0) co_await Seconds(weapon->Interval());
    }
    co_await Seconds(weapon->Duration() + weapon->Cooldown());
}
