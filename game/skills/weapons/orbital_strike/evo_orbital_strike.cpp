#include "game/skills/weapons/orbital_strike/evo_orbital_strike.h"

#include "engine/app/time.h"
#include "engine/tweens/tween.h"
#include "game/data/utils/v_game.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/orbital_strike/orbital_strike_laser.h"

REGISTER_COMPONENT(EvoOrbitalStrike);

namespace {

// Where a ring without a target falls.
constexpr float SCREEN_SCALE = 0.8f;
constexpr float MIN_DISTANCE = 2;

} // namespace

void EvoOrbitalStrike::PhysicsStep() {
    CheckProjectileLifeTimes(Time::FIXED_STEP);
}

Routine EvoOrbitalStrike::FireCycle() {
    for (const ObjectUse& slot : ProjectileGenerator::GetDifferentRandomTargets(weapon->Number())) {
        currentTargetPosition = GetCenterPosition(slot.Get());
        Fire();
    }
    co_await Seconds(weapon->Duration() + weapon->Cooldown());
}

Vec3 EvoOrbitalStrike::GetCenterPosition(const SceneObject* victim) const {
    if (victim) return victim->Position();
    return ProjectileGenerator::GetRandomPositionInScreen(SCREEN_SCALE, target->Position(), MIN_DISTANCE, MIN_DISTANCE);
}

void EvoOrbitalStrike::InitProjectile() {
    SceneObject& pivot =
        LevelPool::Instance().GetEvoOrbitalStrikeProjectileParent(&ProjectileGenerator::Instance().Object());
    pivot.SetPosition(currentTargetPosition);
    ProjectileGenerator::SetRotation(pivot, 1 / weapon->Speed(), Math::UP);
    for (const Vec3& offset : VGame::GetPositionsOnCircle(PROJECTILE_NUMBER, RADIUS, 0, 0, 0))
        StartRoutine(SetProjectilesInternal(pivot, currentTargetPosition + offset));
}

Routine EvoOrbitalStrike::SetProjectilesInternal(Ref<SceneObject> pivot, Vec3 position) {
    const Ref<SceneObject> beam = OrbitalStrikeLaser::Spawn(weapon->Type(), position, *pivot);
    co_await Seconds(OrbitalStrikeLaser::ARRIVE_DELAY);

    ProjectileController& area = ProjectileGenerator::Instance().GetProjectile(weapon->Type(), pivot.Get());
    SetWeaponRange(area.Object());
    Register(area, beam->Position(), beam.Get());
    Tween::MoveLocal(area.Object(), Vec3(0), weapon->Duration()).Ease(Ease::OUT_QUAD);
    Tween::MoveLocal(*beam, Vec3(0), weapon->Duration()).Ease(Ease::OUT_QUAD);
}
