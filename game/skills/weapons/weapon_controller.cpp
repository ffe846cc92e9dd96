/*
 * Runs a weapon from Init to Destroy and keeps the list of its projectiles. ResetWeaponFiring
 * clears the old projectiles and starts Firing, which waits out the start delay and then repeats
 * FireCycle until it is stopped. Subclasses change the rhythm by overriding these routines, and
 * the shot by overriding InitProjectile. Register puts a projectile into a group on the list;
 * ageing and resets both take it off again through RecycleProjectileGroups. Init must come first,
 * as it sets the weapon and the target that the rest works with.
 */
#include "game/skills/weapons/weapon_controller.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/template.h"
#include "engine/tweens/tween.h"
#include "framework/core/utils/v_random.h"
#include "game/data/utils/game_utils.h"
#include "game/enemies/enemy_controller.h"
#include "game/run/effects/player_projectile_trail.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_animation_events.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_controller.h"

namespace {

constexpr float PLAYING_POLL_INTERVAL = 0.1f; // seconds
constexpr float AIM_DISTANCE = 100;           // units ahead of a muzzle

void ReturnToPool(SceneObject& object) {
    // Pooled objects are used again, and a tween left running would go on changing the next use.
    Tween::KillAll(object);
    LevelPool::Instance().Recycle(object);
}

} // namespace

void WeaponController::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields("laser", laser);
}

void WeaponController::Init(std::shared_ptr<Weapon> served) {
    weapon = std::move(served);
    startFiringDelay = LevelController::Instance().GetStartFiringDelay();
    target = PlayerController::Instance().Object();
    SetWeaponParent(*target);
}

void WeaponController::SetWeaponParent(SceneObject& hero) {
    Object().SetPosition(hero.Position());
    Object().SetParent(&hero.Child("Weapons"));
}

void WeaponController::SetWeaponInHand() {
    Object().SetParent(&PlayerController::Instance().GetParent(weapon->Type()), Keep::LOCAL_POSE);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalRotation(Math::NO_ROTATION);
}

void WeaponController::ResetWeaponFiring() {
    timeInCooldown = 0;
    // The routine that is stopped below may be in the middle of CoolDown, and would then never
    // reach the line that clears this flag.
    isInCooldown = false;
    // The old routine has to end before a new one starts, or both would fire.
    StopFiring();
    RemoveOldProjectiles();
    firingCoroutine = StartRoutine(Firing());
}

void WeaponController::Destroy() {
    isInCooldown = false;
    StopFiring();
    RemoveOldProjectiles();
    // ReturnToPool ends the tweens of the weapon object; those of its children are ended here.
    for (const SceneObject* child : Object().Children()) Tween::KillAll(*child);
    ReturnToPool(Object());
}

void WeaponController::Update() {
    SetTimeInCooldown(Time::Delta());
}

bool WeaponController::IsPlaying() {
    return GameManager::Instance().IsPlaying();
}

// Looks only every 0.1 seconds, so firing may resume that much later than play. If the game is
// being played already, it returns without waiting.
Routine WeaponController::WaitUntilPlaying() {
    while (!IsPlaying()) co_await Seconds(PLAYING_POLL_INTERVAL);
}

Routine WeaponController::Firing() {
    // Served again after each reset, not only after the first start.
    co_await Seconds(startFiringDelay);
    co_await FireCycles();
}

Routine WeaponController::FireCycles() {
    // A FireCycle override must wait somewhere. While the game is being played, one that returned
    // at once would keep this loop spinning without ever giving up control.
    while (true) {
        co_await WaitUntilPlaying();
        co_await FireCycle();
    }
}

Routine WeaponController::FireCycle() {
    co_await FireVolley();
    // The interval after the last shot counts too: 3 shots at 0.2 seconds with a cooldown of 1
    // make a cycle of 3 * 0.2 + 1 = 1.6 seconds.
    co_await CoolDown(weapon->Cooldown());
}

Routine WeaponController::FireVolley() {
    // Number and interval are read anew at each shot, so a change takes effect within the volley.
    for (int i = 0; i < weapon->Number(); ++i) {
        Fire();
        co_await Seconds(weapon->Interval());
    }
}

Routine WeaponController::FireOnce() {
    co_await Seconds(startFiringDelay);
    co_await WaitUntilPlaying();
    InitProjectile();
}

Routine WeaponController::CoolDown(float seconds) {
    isInCooldown = true;
    co_await Seconds(seconds);
    isInCooldown = false;
}

void WeaponController::Fire() {
    // A shot that falls due while the game is not being played is dropped, not put off; the volley
    // counts on.
    if (IsPlaying()) InitProjectile();
}

void WeaponController::Strike(EnemyController& enemy, float damageFactor, Vec3 hitPoint) {
    AddDamage(enemy.Hit(weapon->Damage() * damageFactor, weapon->Knockback(), hitPoint, false));
}

void WeaponController::SetRotationOffsetInAnimation() const {
    PlayerAnimationEvents::Instance().RotateSpinInRifle(bodyAngle);
}

void WeaponController::SetProjectileRange(SceneObject& projectile) {
    projectile.SetLocalScale(weapon->Size());
}

void WeaponController::SetGunProjectileAngle(ProjectileController& projectileController, const SceneObject& spawnPos,
                                             float angle, float, float angleOffset) {
    const float spread = VRandom::Range(-angleOffset, angleOffset);
    // Aims at a point far ahead of the muzzle and turns from there: an angle of 30 with an
    // angleOffset of 5 gives a turn between 205 and 215.
    projectileController.SetAngle(spawnPos.Position() + spawnPos.Forward() * AIM_DISTANCE, spread + 180 + angle);
}

std::vector<Vec3> WeaponController::SetProjectilePosition(float angleRandomOffset, float radius) const {
    std::vector<Vec3> positions;
    for (int i = 0; i < weapon->Number(); ++i)
        positions.push_back(
            GameUtils::GetPositionOnCircle(Object().Position(), i, weapon->Number(), radius, angleRandomOffset));
    return positions;
}

void WeaponController::ChangeScaleAnim(float startScale, float endScale, SceneObject& object, float duration,
                                       bool killTweens, int loopNum) {
    // Ends every tween of the object, not only an earlier scaling. Callers that have others
    // running on it pass false, or start them afterwards.
    if (killTweens) Tween::KillAll(object);
    object.SetLocalScale(startScale);
    Tween::Scale(object, endScale, duration).Linear().Loops(loopNum).Yoyo();
    // Trails are faded only when the object shrinks to nothing.
    if (endScale != 0) return;
    for (PlayerProjectileTrail* trail : object.FindAllInChildren<PlayerProjectileTrail>())
        trail->AnimateDisappearByScale();
}

void WeaponController::ScaleProjectiles(float startScale, float endScale, float duration) const {
    for (const ProjectileGroupPtr& group : projectileGroups) {
        // The projectile of a group may be gone while the group is still listed; such a group is
        // skipped.
        if (SceneObject* projectile = group->GetProjectile())
            ChangeScaleAnim(startScale, endScale, *projectile, duration, true);
    }
}

ProjectileGroupPtr WeaponController::AddProjectileGroup(SceneObject& projectile, SceneObject* extraProjectile) {
    auto group = std::make_shared<ProjectileGroup>();
    group->projectile = ObjectUse(projectile);
    if (extraProjectile) group->SetExtraProjectile(*extraProjectile);
    // The list and the caller share the group, so its age and its objects are the same for both.
    return projectileGroups.emplace_back(std::move(group));
}

void WeaponController::Register(ProjectileController& projectile, Vec3 start, SceneObject* extraProjectile) {
    // The group is on the list before SetValues runs, so the projectile is already known to the
    // weapon while it is set up.
    projectile.SetValues(*this, AddProjectileGroup(projectile.Object(), extraProjectile), start);
}

void WeaponController::CheckProjectileLifeTimes(float deltaTime, float timeOffset, bool hasExplosionEffect) {
    // Gathered first, because RecycleProjectileGroups erases from projectileGroups and would upset
    // a loop that is still going over it.
    std::vector<ProjectileGroupPtr> expired;
    for (const ProjectileGroupPtr& group : projectileGroups) {
        group->projectileLifeTime += deltaTime;
        // With a duration of 5 and a timeOffset of 0.5, a group expires at 5.5 seconds.
        if (group->projectileLifeTime >= weapon->Duration() + timeOffset) expired.push_back(group);
    }
    for (const ProjectileGroupPtr& group : expired) RecycleProjectileGroups(group, hasExplosionEffect);
}

void WeaponController::RemoveOldProjectiles() {
    // A copy, for the list shrinks with each group that is recycled.
    const std::vector newestFirst(projectileGroups.rbegin(), projectileGroups.rend());
    for (const ProjectileGroupPtr& group : newestFirst) RecycleProjectileGroups(group);
}

// The group is taken by value, which keeps it alive here after the list has dropped its own
// pointer.
void WeaponController::RecycleProjectileGroups(ProjectileGroupPtr group, bool hasExplosionEffect) {
    // Makes a second call for the same group harmless: what is no longer on the list, or never
    // was, is left alone. Erasing before the recycling also covers a call that comes back here
    // from within it.
    if (std::erase(projectileGroups, group) == 0) return;

    if (projectileDestroyDelay != 0) {
        StartRoutine(WaitToRecycle(group->projectile, projectileDestroyDelay));
    } else if (SceneObject* projectile = group->GetProjectile()) {
        if (hasExplosionEffect) VfxManager::Instance().AddTurretExplosion(projectile->Position());
        BeforeRecycleProjectile(*projectile);
        ReturnToPool(*projectile);
    }

    if (SceneObject* extra = group->GetExtraProjectile()) {
        if (extraProjectileDestroyDelay != 0)
            StartRoutine(WaitToRecycle(group->extraProjectile, extraProjectileDestroyDelay));
        else
            ReturnToPool(*extra);
    }
}

Routine WeaponController::WaitToRecycle(ObjectUse projectile, float delay) {
    co_await Seconds(delay);
    // The object may be gone by the end of the delay, so it is looked up after the wait and not
    // before.
    if (SceneObject* object = projectile.Get()) {
        BeforeRecycleProjectile(*object);
        ReturnToPool(*object);
    }
}
