/*
 * Drops rings of beams on several targets at once and lets each ring spiral shut. A fire cycle
 * picks the targets, stores each in turn in `currentTargetPosition` and fires, and InitProjectile
 * builds a ring round that point under a pivot of its own. One routine per beam then shows the
 * beam, waits for it to arrive and adds the damaging area. Beam and area are both children of the
 * turning pivot, which is what bends their straight inward path.
 */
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
    // The areas are aged by the fixed step, since this runs with physics and not once a frame.
    CheckProjectileLifeTimes(Time::FIXED_STEP);
}

Routine EvoOrbitalStrike::FireCycle() {
    SetProjectileGroup();
    // The wait covers the burning as well as the cooldown: DURATION 3 and COOLDOWN 2 put five
    // seconds between volleys.
    co_await Seconds(weapon->Duration() + weapon->Cooldown());
}

void EvoOrbitalStrike::SetProjectileGroup() {
    for (const ObjectUse& slot : ProjectileGenerator::GetDifferentRandomTargets(weapon->Number())) {
        // The position must be stored before Fire, because InitProjectile takes its ring centre
        // from this field. The next target overwrites it, so the beam routines get their positions
        // by value.
        currentTargetPosition = GetCenterPosition(slot.Get());
        Fire();
    }
}

Vec3 EvoOrbitalStrike::GetCenterPosition(const SceneObject* victim) const {
    // A slot may hold no victim; its ring then falls at a random place on the screen.
    if (victim) return victim->Position();
    return ProjectileGenerator::GetRandomPositionInScreen(SCREEN_SCALE, target->Position(), MIN_DISTANCE, MIN_DISTANCE);
}

void EvoOrbitalStrike::InitProjectile() {
    SceneObject& projectileParent =
        ProjectileGenerator::Instance().GetEvoOrbitalStrikeProjectileParent(currentTargetPosition, weapon->Speed());
    for (const Vec3& position : GetProjectilePositions(PROJECTILE_NUMBER))
        StartRoutine(SetProjectilesInternal(projectileParent, position));
}

std::vector<Vec3> EvoOrbitalStrike::GetProjectilePositions(int number) const {
    std::vector<Vec3> positions = VGame::GetPositionsOnCircle(number, RADIUS, 0, 0, 0);
    // The circle is laid out round the origin and then moved to the target.
    for (Vec3& position : positions) position += currentTargetPosition;
    return positions;
}

Routine EvoOrbitalStrike::SetProjectilesInternal(Ref<SceneObject> projectileParent, Vec3 position) {
    ProjectileGenerator& generator = ProjectileGenerator::Instance();
    // The beam is put under the pivot before the wait, so the pivot already has a child;
    // StrikePivot recycles itself once it has none.
    const Ref<SceneObject> beam = generator.GetEvoOrbitalStrikeLaser(position, weapon->Type(), *projectileParent);
    co_await Seconds(OrbitalStrikeLaser::ARRIVE_DELAY);

    ProjectileController& area = generator.GetProjectile(weapon->Type(), projectileParent.Get());
    SetWeaponRange(area.Object());
    Register(area, beam->Position(), beam.Get());
    // The goal is local zero, the pivot itself. Area and beam share duration and easing, so the
    // area stays at the foot of its beam all the way in.
    Tween::MoveLocal(area.Object(), Vec3(0), weapon->Duration()).Ease(Ease::OUT_QUAD);
    Tween::MoveLocal(*beam, Vec3(0), weapon->Duration()).Ease(Ease::OUT_QUAD);
}

// ProjectileGenerator hands out the evolved orbital strike's beams and their pivot; their set-up lives here, with their
// owner.
SceneObject& ProjectileGenerator::GetEvoOrbitalStrikeLaser(Vec3 targetPosition, WeaponType type, SceneObject& parent) {
    PlaySound("weapon-orbital-strike");
    return Placed(LevelPool::Instance().GetOrbitalStrikeLaser(type, &parent), targetPosition);
}

SceneObject& ProjectileGenerator::GetEvoOrbitalStrikeProjectileParent(Vec3 position, float speed) {
    SceneObject& pivot = LevelPool::Instance().GetEvoOrbitalStrikeProjectileParent(&Object());
    pivot.SetPosition(position);
    // SPEED is turned into a time, so it must not be zero. SPEED 2 gives 0.5 seconds for a half
    // turn, or one full turn a second.
    SetRotation(pivot, 1 / speed, Math::UP);
    return pivot;
}
