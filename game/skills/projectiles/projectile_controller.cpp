/*
 * Runs one flight of a pooled shot after another. `SetValues` wipes what the last flight left and
 * copies speed and pierce budget from the weapon; the aiming methods then turn the object and
 * derive its velocity from that heading, so they must come after it. Hits, found by `Raycasting`
 * or reported by a subclass, drain `currentHealth` until `Hit` sends the shot back to its weapon
 * or the pool. `savedPosition` links the steps: it is both the start of the next sweep and the
 * point handed to an enemy as the source of its knockback.
 */
#include "game/skills/projectiles/projectile_controller.h"

#include "engine/assets/fields.h"
#include "engine/effects/ribbons/trail.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/enemies/enemy_controller.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/skills/weapons/weapon_controller.h"

#include <algorithm>

namespace {

constexpr float SWEEP_RADIUS = 0.6f;    // of a shot of size 1
constexpr float SWEEP_LEAD = 0.5f;      // steps ahead of the shot at which its sweep starts
constexpr float HIT_EFFECT_LEAD = 0.5f; // units toward the viewer, so that the enemy does not hide it

// Anything that is neither the hero nor an enemy, such as a box, counts as standing still, so
// `SetTargetPosition` aims straight at it.
Vec3 VelocityOf(const SceneObject& target) {
    if (target.HasTag("Player")) return PlayerController::Instance().Direction() * PlayerController::Instance().Speed();
    const auto* enemy = target.HasTag("Enemy") ? target.Find<EnemyController>() : nullptr;
    return enemy ? enemy->Direction() * enemy->Speed() : Vec3(0);
}

} // namespace

void ProjectileController::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields("trail", trail);
}

void ProjectileController::OnCreate() {
    rigidbody = Object().Find<Body>();
    // `Raycasting` looks at this layer alone, so a box too must have its collider there to be
    // broken by a sweep.
    enemyLayer = LayerMask::Of({"Enemy"});
}

void ProjectileController::PhysicsStep() {
    savedPosition = Object().Position();
}

// The weapon is stored before the start position is set, because its size is needed there. The
// body's velocity is not touched: it stays as it was until the shot is aimed. `lifeTime` is left
// to the subclass as well.
void ProjectileController::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    weaponController = firedBy;
    projectileGroup = std::move(group);
    weapon = firedBy.ShareWeapon();
    SetStartPosition(startPosition, weapon->Size());
    ForgetRecentHits();
    // This comes after the move to the start, so that the ribbon does not span the jump from where
    // the last flight ended.
    ResetTrail();
    currentSpeed = weapon->Speed();
    currentHealth = weapon->Health();
    savedPosition = startPosition;
    isInReflectState = false;
}

void ProjectileController::SetStartPosition(Vec3 position, float yScale) {
    Object().SetPosition(position);
    LevelController::SetColliderPosition(Object(), yScale);
}

void ProjectileController::ResetTrail() {
    if (trail) trail->Clear();
}

void ProjectileController::SetAngle(Vec3 targetPos, float offset, bool followYPos) {
    // Kept before the height is levelled, so a subclass can still read the point at its real
    // height.
    targetFixedPos = targetPos;
    if (!followYPos) targetPos.y = Object().Position().y;
    Object().LookAt(targetPos);
    // Multiplying from the left turns the shot about the world's vertical, so the offset changes
    // its yaw and leaves its climb or dive alone.
    Object().SetRotation(Math::AngleAxis(offset, Math::UP) * Object().Rotation());
    InitVelocity();
}

// `SetAngle` is virtual; repeating the target and the velocity here makes both hold even for an
// override that leaves them out.
void ProjectileController::SetTarget(Vec3 targetPos, float offset, bool followYPos) {
    SetAngle(targetPos, offset, followYPos);
    targetFixedPos = targetPos;
    InitVelocity();
}

// The flight time to the target is distance over speed, and the aim moves on by the target's
// velocity for that time. For a target 10 units away that moves at 2 units a second and a shot of
// speed 5, one pass gives 2 seconds and moves the aim 4 units. A shot of speed 0 skips the loop,
// which would divide by zero, and faces the target where it stands.
void ProjectileController::SetTargetPosition(Vec3 refPos, const SceneObject& target, int iterationNum) {
    const Vec3 velocity = VelocityOf(target);
    Vec3 point = target.Position();
    for (int i = 0; i < iterationNum && currentSpeed != 0; ++i)
        point += velocity * (glm::distance(point, refPos) / currentSpeed);
    SetAngle(point);
}

void ProjectileController::InitVelocity() {
    if (rigidbody) rigidbody->velocity = Object().Forward() * currentSpeed;
}

bool ProjectileController::IsOutOfScreen() const {
    return !CameraManager::Instance().IsVisibleInScreen(ScreenSizeType::PROJECTILES, Object().Position());
}

// A shot without a group is not recycled here, wherever it goes.
void ProjectileController::GetOutOfScreenCheck() {
    if (projectileGroup && IsOutOfScreen()) weaponController->RecycleProjectileGroups(projectileGroup);
}

// The damage is dealt and booked first, because paying for the hit may recycle this shot.
void ProjectileController::HitEnemy(EnemyController& enemy, bool recycleByHit) {
    weapon->NewDamageDelivered(enemy.Hit(weapon->Damage(), weapon->Knockback(), savedPosition, false));
    Hit(enemy.Attack(), recycleByHit);
}

// A budget of 3 against enemies of attack 1 lasts for three hits with `recycleByHit`: 2, 1, then 0
// ends the shot. Without it a hit costs nothing. `DESTROY` is tested first and works either way;
// subtracted as an ordinary power of -1, it would add to the budget.
void ProjectileController::Hit(float damagePower, bool recycleByHit) {
    if (damagePower == DESTROY)
        currentHealth = 0;
    else if (recycleByHit)
        currentHealth -= damagePower;
    if (currentHealth > 0) return;

    currentHealth = 0;
    ForgetRecentHits();
    if (projectileGroup)
        weaponController->RecycleProjectileGroups(projectileGroup);
    else
        LevelPool::Instance().Recycle(Object());
}

// Needs a body, and must run before `savedPosition` is refreshed for this step, or the ground just
// covered is not swept. For a level step of 2 units the cast starts 1 unit ahead of the shot and
// runs 3 units back, which ends where the step began.
void ProjectileController::Raycasting(bool recycleByHit, bool useModelScale) {
    const Vec3 position = Object().Position();
    const float step = glm::distance(savedPosition, Math::Flat(position));
    const Vec3 heading = Math::Normalized(rigidbody->velocity);
    const float radius = SWEEP_RADIUS * (useModelScale ? Object().LocalScale().x : weapon->Size());
    const Vec3 origin = Math::Flat(position) + heading * step * SWEEP_LEAD;
    if (const auto hit = Physics::SphereCast(origin, radius, -heading, step * (1 + SWEEP_LEAD), enemyLayer)) {
        SceneObject& struck = hit->collider->Object();
        if (EnemyController* enemy = EnemyOf(*hit->collider))
            HitEnemy(*enemy, recycleByHit);
        else if (struck.HasTag("PowerUp"))
            BreakBox(struck);
    }
    // Saved last, since `HitEnemy` above still needs the previous position for the knockback.
    savedPosition = position;
}

EnemyController* ProjectileController::EnemyOf(const Collider& collider) {
    return collider.Object().HasTag("Enemy") ? EnemyController::Above(collider.Object()) : nullptr;
}

// The spark is never lower than the enemy's middle. On an enemy 2 units tall that stands at height
// 0, a strike at 0.4 shows at 1, and one at 1.5 stays at 1.5.
void ProjectileController::ShowHitEffect(const Collider& enemy, float height) {
    const Vec3 feet = enemy.Object().Position();
    const float middle = feet.y + enemy.WorldBounds().size.y / 2;
    VfxManager::Instance().AddDefaultEnemyHit({feet.x, std::max(height, middle), feet.z - HIT_EFFECT_LEAD});
}

void ProjectileController::BreakBox(SceneObject& box) {
    CollectibleGenerator::Instance().OnBoxDestroyed(box);
}

// An object from a pool can return as a new enemy at the same address. A matching address
// therefore counts only if that entry's use still goes on; otherwise the search continues, as a
// later entry may belong to the new use.
bool ProjectileController::CheckEnemyInList(const SceneObject& enemy) const {
    const auto first = hitPlaces.begin(), end = hitPlaces.end();
    for (auto place = std::find(first, end, &enemy); place != end; place = std::find(place + 1, end, &enemy))
        if (enemiesInCollision[place - first].enemy.Get() == &enemy) return true;
    return false;
}

// Both lists grow together at the back, which keeps their indices equal and the oldest entries in
// front. Duplicates are not looked for.
void ProjectileController::AddEnemyToList(SceneObject& enemy) {
    enemiesInCollision.push_back({ObjectUse(enemy)});
    hitPlaces.push_back(&enemy);
}

void ProjectileController::UpdateEnemyInCollisionList(float maxLifeTime, float deltaTime) {
    for (RecentHit& hit : enemiesInCollision) hit.age += deltaTime;
    // A sum of steps may fall a rounding error short of the time that it stands for. An entry whose enemy has gone
    // waits for its age like the others: it matches no one, and asking every entry would visit the whole crowd. The
    // oldest come first, so those that have reached the limit lead.
    const float limit = maxLifeTime - 1e-4f;
    // With a `maxLifeTime` of 0.5 and ages 0.62, 0.5 and 0.2, the third entry is the first to be
    // kept, and two are dropped from each list. This relies on all entries ageing by the same
    // step, which preserves their order.
    const auto kept = std::ranges::find_if(enemiesInCollision, [&](const RecentHit& hit) { return hit.age < limit; });
    // Counted before the erase, which invalidates `kept`.
    const auto expired = kept - enemiesInCollision.begin();
    if (expired == 0) return;
    enemiesInCollision.erase(enemiesInCollision.begin(), kept);
    hitPlaces.erase(hitPlaces.begin(), hitPlaces.begin() + expired);
}

void ProjectileController::ForgetRecentHits() {
    enemiesInCollision.clear();
    hitPlaces.clear();
}

void ProjectileController::ChangeMovementDirection(const SceneObject& wall) {
    Reflect(wall.EulerAngles().y);
}

void ProjectileController::RandomReflect(int index) {
    // Only the first call after `SetValues` reflects, as long as no subclass clears the flag; a
    // shot that lingers at the edge is not turned back and forth.
    if (!std::exchange(isInReflectState, true)) Reflect(float(CameraManager::WallAngles().at(index)));
}

// A yaw of 90 gives the normal (1, 0, 0), so a heading of (0.6, 0, 0.8) becomes (-0.6, 0, 0.8).
// The normal's sign does not matter, so either face of a wall works. Only the velocity changes: a
// later `InitVelocity` puts the shot back on its old heading.
void ProjectileController::Reflect(float wallYaw) {
    const float angle = (wallYaw - 90) * Math::DEG_TO_RAD;
    const Vec3 normal{std::cos(angle), 0, std::sin(angle)};
    rigidbody->velocity = glm::reflect(Math::Normalized(rigidbody->velocity), normal) * currentSpeed;
}
