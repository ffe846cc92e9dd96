/*
 * Opens a hole that grows to its size, counts its life down in physics steps, then shrinks and
 * goes back to the pool. Contacts drive the rest: enemies that enter are recorded as visitors and
 * caught, those near the centre are hit, and those that leave are released. Once it is closing, a
 * contact near the centre releases the enemy instead of hitting it, and OnRecycle lets go of the
 * visitors. SetValues starts the meteorites, so their settings must be there before it.
 */
#include "game/skills/weapons/void_gun/s_grade_black_hole.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/effects/sprites/sprite.h"
#include "engine/physics/collider.h"
#include "framework/core/utils/v_random.h"
#include "game/enemies/enemy_controller.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/story_manager.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/weapon_controller.h"

REGISTER_COMPONENT(SGradeBlackHole);

namespace {

// Seconds.
constexpr float SCALE_TIME = 0.2f;
constexpr float HIT_PERIOD = 0.2f;
constexpr float HALF_TURN_TIME = 2;
constexpr float GLOW_TIME = 1;
constexpr float METEORITE_MARGIN = 0.2f; // without meteorites, at each end of its life

constexpr float HIT_AREA_SHARE = 2.0f / 3; // of its radius
constexpr float CLING_SHARE = 0.8f;        // of the way to a boss, at each step

// The nearest place where a hole of that radius lies wholly inside the arena.
Vec3 GetPositionInEnvironment(Vec3 position, float radius) {
    const EnvironmentManager& arena = EnvironmentManager::Instance();
    if (!arena.IsOutOfEnvironment(position, radius)) return position;
    // The floor size serves as the distance from the origin to each edge: with 50 along x and a
    // radius of 4, x is held between -46 and 46.
    const Vec2 reach = arena.GetFloorSize() - radius;
    return {Math::Clamp(position.x, -reach.x, reach.x), position.y, Math::Clamp(position.z, -reach.y, reach.y)};
}

float RadiusOf(const Collider& collider) {
    // World bounds include the scale, so the radius of the hole's trigger grows and shrinks with
    // the hole.
    return collider.WorldBounds().size.x / 2;
}

} // namespace

void SGradeBlackHole::Describe(Fields& fields) {
    AreaProjectile::Describe(fields);
    fields("straightForce", hole.straightForce);
    fields("crossForce", hole.crossForce);
    fields.Bind("rotary", rotary);
    fields.Bind("light", light);
    fields.Bind("trigger", trigger);
}

void SGradeBlackHole::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    AreaProjectile::SetValues(firedBy, std::move(group), startPosition);
    hole.transform = Object();
    hole.maxRadius = weapon->Size();
    // The object is pooled: a flag left over from its last use would keep this hole from ever
    // closing, and an old boss would drag it away.
    removeEnemies = false;
    boss = {};
    time = weapon->Duration();
    savedPosition = Object().Position();
    SetAnimation();
    if (meteorites.count > 0) StartRoutine(GenerateMeteorite());
}

void SGradeBlackHole::SetStartPosition(Vec3 position, float yScale) {
    // Moves the hole inward if needed, so that one opened by a bullet at the edge still fits into
    // the arena whole.
    AreaProjectile::SetStartPosition(GetPositionInEnvironment(position, weapon->Size()), yScale);
}

void SGradeBlackHole::SetAnimation() {
    // Must come before the glow below: it kills the tweens of this same object, and would end the
    // glow too.
    WeaponController::ChangeScaleAnim(0, weapon->Size(), Object(), SCALE_TIME, true);
    ProjectileGenerator::SetRotation(*rotary, HALF_TURN_TIME, Math::UP);
    light->color.a = 0;
    Tween::Value(Object(), 0.0f, 1.0f, GLOW_TIME, [this](float alpha) { light->color.a = alpha; }).Forever().Yoyo();
}

Routine SGradeBlackHole::GenerateMeteorite() {
    // The count is above 0 here, as SetValues has checked. A duration of 3.4 with 5 meteorites
    // gives (3.4 - 0.4) / 5 = 0.6, so they come at 0.2, 0.8, 1.4, 2.0 and 2.6 seconds.
    const float interval = (weapon->Duration() - 2 * METEORITE_MARGIN) / float(meteorites.count);
    co_await Seconds(METEORITE_MARGIN);
    for (int i = 0; i < meteorites.count; ++i) {
        ProjectileGenerator::Instance().GetMeteorite(*weaponController, Object().Position(),
                                                     weapon->Size() + meteorites.radiusOffset);
        co_await Seconds(interval);
    }
}

float SGradeBlackHole::HitInterval() const {
    return HIT_PERIOD;
}

void SGradeBlackHole::PhysicsStep() {
    time -= Time::FIXED_STEP;
    // The time stays at or below 0 from here on, so this is called again in each step until the
    // hole is recycled. The closing animation comes on top of DURATION.
    if (time <= 0) ReadyToRecycle();
    AreaProjectile::PhysicsStep();
    OnMovement();
}

void SGradeBlackHole::OnMovement() {
    if (boss) Object().SetPosition(Math::Slerp(Object().Position(), boss.Get()->Position(), CLING_SHARE));
}

void SGradeBlackHole::ReadyToRecycle() {
    // The exchange lets only the first call through. Otherwise each further step would start
    // another Close and recycle the hole more than once.
    if (!std::exchange(removeEnemies, true)) StartRoutine(Close());
}

Routine SGradeBlackHole::Close() {
    // Shrinks from the present scale, which may be short of full size if the hole is told to close
    // while it still opens.
    WeaponController::ChangeScaleAnim(Object().LocalScale().x, 0, Object(), SCALE_TIME, false);
    co_await Seconds(SCALE_TIME);
    LevelPool::Instance().Recycle(Object());
}

void SGradeBlackHole::OnRecycle() {
    AreaProjectile::OnRecycle();
    // Visitors are not taken off the list when they leave, so an enemy may be told to get out that
    // is out already, or that is listed twice. The reference is tested because an enemy may be
    // gone by now.
    for (const Ref<EnemyController>& enemy : visitors) {
        if (enemy) enemy->GetOutOfBlackHole(hole);
    }
    visitors.clear();
}

void SGradeBlackHole::OnEnemyEnter(EnemyController& enemy, const Collider&) {
    visitors.emplace_back(enemy);
    FallEnemyIntoHole(enemy);
}

void SGradeBlackHole::OnTriggerStay(Collider& other) {
    // While the hole is open, enemies in the list are passed over. While it closes the list does
    // not count, since everyone near the centre has to be let go.
    if (!IsInHitArea(other) || (!removeEnemies && CheckEnemyInList(other.Object()))) return;
    EnemyController* enemy = EnemyOf(other);
    if (!enemy) return;
    if (removeEnemies)
        enemy->GetOutOfBlackHole(hole);
    else if (!CheckEnemyInList(enemy->Object()))
        HitEnemy(*enemy, false);
}

void SGradeBlackHole::OnTriggerExit(Collider& other) {
    if (EnemyController* enemy = EnemyOf(other)) enemy->GetOutOfBlackHole(hole);
}

void SGradeBlackHole::HitEnemy(EnemyController& enemy, bool recycleByHit) {
    AreaProjectile::HitEnemy(enemy, recycleByHit);
    // Each hit also renews the pull, or in a boss fight makes this enemy the one to cling to.
    FallEnemyIntoHole(enemy);
}

void SGradeBlackHole::FallEnemyIntoHole(EnemyController& enemy) {
    if (StoryManager::Instance().IsBossActive())
        boss = ObjectUse(enemy.Object());
    else
        enemy.FallIntoBlackHole(hole);
}

bool SGradeBlackHole::IsInHitArea(const Collider& enemy) const {
    // Measured to the rim of the enemy, not to its centre. With a trigger radius of 3 the hit area
    // reaches 2 units, so an enemy of radius 0.5 is inside it up to a distance of 2.5.
    const float gap = glm::distance(Object().Position(), enemy.Object().Position()) - RadiusOf(enemy);
    return gap <= RadiusOf(*trigger) * HIT_AREA_SHARE;
}

// ProjectileGenerator hands out the black hole's meteorites; their set-up lives here, with their owner.
ProjectileController& ProjectileGenerator::GetMeteorite(WeaponController& weaponController, Vec3 refPosition,
                                                        float radius) {
    const Vec3 offset = Math::Heading(VRandom::Range(0.0f, 360.0f)) * radius;
    auto& meteorite = LevelPool::Instance().GetSGradeMeteoriteExplosion(&Object()).Get<ProjectileController>();
    // Unlike the hole, the meteorite is registered with the weapon, so a reset of the weapon
    // removes it.
    weaponController.Register(meteorite, refPosition + offset);
    return meteorite;
}
