// The behaviour of one owned weapon: a pooled object on the hero that runs the firing routine and keeps the books of
// its shots. Every change of the weapon's stats recycles the shots and starts the routine again.
//
// The routine is layered, and a weapon overrides the innermost layer that differs:
//
//     Firing          the start delay; then FireCycle for ever, whenever the run is being played
//       FireCycle     FireVolley, then the cooldown
//         FireVolley  NUMBER times: Fire (InitProjectile, if the run is being played), then INTERVAL
//
// All waits are in game time. docs/formats/weapons.md tells how to add a weapon.
#pragma once

#include "framework/core/pools/reusable_object.h"
#include "game/skills/projectiles/projectile_group.h"
#include "game/skills/weapon.h"

class EnemyController;
class ProjectileController;
class Template;

class WeaponController : public ReusableObject {
public:
    using ProjectileGroup = ::ProjectileGroup;
    using Changes = std::map<WeaponParameter, Stat::CallbackData>;

    // Binds it to its weapon and to the hero. Firing starts with the first stat change.
    void Describe(Fields& fields) override;
    virtual void Init(std::shared_ptr<Weapon> served);
    void OnParametersChanged(const Changes&) { ResetWeaponFiring(); }
    // Stops the routine, recycles all shots, and starts the routine again.
    virtual void ResetWeaponFiring();
    void StopFiring() { firingCoroutine.Stop(); }
    // Stops for good, and returns to the pool with all its shots.
    virtual void Destroy();

    // The template of the beam that it calls down, as its template names it; null for a weapon without one.
    const Template* GetLaser() const { return laser; }

    Weapon& GetWeapon() const { return *weapon; }
    const std::shared_ptr<Weapon>& ShareWeapon() const { return weapon; }
    // Seconds spent in the present cooldown; 0 outside one.
    float GetTimeInCooldown() const { return timeInCooldown; }
    // Counts damage that no ProjectileController has dealt.
    void AddDamage(float damage) { weapon->NewDamageDelivered(damage); }
    // Deals and counts that multiple of DAMAGE, for a shot that has no pierce budget.
    void Strike(EnemyController& enemy, float damageFactor, Vec3 hitPoint);

    // Fires one shot, if the run is being played.
    void Fire();
    // Turns the hero's spine against the body angle of a two-handed gun.
    void SetRotationOffsetInAnimation() const;

    // Enters a shot in the books.
    ProjectileGroupPtr AddProjectileGroup(SceneObject& projectile, SceneObject* extraProjectile = nullptr);
    // The same, and sets the shot up at `start`.
    void Register(ProjectileController& projectile, Vec3 start, SceneObject* extraProjectile = nullptr);
    // Returns a group's objects to the pool. Nothing happens to a group that is not in the books.
    virtual void RecycleProjectileGroups(ProjectileGroupPtr group, bool hasExplosionEffect = false);
    const std::vector<ProjectileGroupPtr>& GetProjectileGroups() const { return projectileGroups; }

    // Scales a shot to SIZE.
    virtual void SetProjectileRange(SceneObject& projectile);
    // Sends a shot out of a muzzle, whose forward axis points back along the barrel: turned by `angle`, and by up to
    // `angleOffset` at random. `angleRange` is for guns that lock on to targets.
    virtual void SetGunProjectileAngle(ProjectileController& projectileController, const SceneObject& spawnPos,
                                       float angle, float angleRange, float angleOffset);
    // Tweens a uniform scale, back and forth if there are several loops (-1: for ever). At an end scale of 0 the
    // object's trails shrink too.
    static void ChangeScaleAnim(float startScale, float endScale, SceneObject& object, float duration, bool killTweens,
                                int loopNum = 1);

    // Runs the cooldown clock.
    void Update() override;

protected:
    static bool IsPlaying();
    // Goes on at once while the run is being played.
    static Routine WaitUntilPlaying();

    virtual void InitProjectile() = 0;
    virtual Routine Firing();
    // FireCycle for ever, whenever the run is being played.
    Routine FireCycles();
    virtual Routine FireCycle();
    Routine FireVolley();
    // A whole Firing, for a weapon whose shots stay: the start delay, then one InitProjectile.
    Routine FireOnce();
    // Waits while the hero's cooldown indicator fills.
    Routine CoolDown(float seconds);
    void SetTimeInCooldown(float deltaTime) { timeInCooldown = isInCooldown ? timeInCooldown + deltaTime : 0; }

    virtual void SetWeaponParent(SceneObject& hero);
    void SetWeaponInHand();
    // Scales an object to RANGE.
    void SetWeaponRange(SceneObject& object) const { object.SetLocalScale(weapon->Range()); }
    // NUMBER even points on the ground around the weapon. The offset is in radians.
    std::vector<Vec3> SetProjectilePosition(float angleRandomOffset, float radius) const;
    // ChangeScaleAnim for every shot in the books.
    void ScaleProjectiles(float startScale, float endScale, float duration) const;

    // Ages the shots, and recycles those that have lived DURATION + `timeOffset`.
    void CheckProjectileLifeTimes(float deltaTime, float timeOffset = 0, bool hasExplosionEffect = false);
    void RemoveOldProjectiles();
    virtual void BeforeRecycleProjectile(SceneObject&) {}

    std::shared_ptr<Weapon> weapon;
    RoutineHandle firingCoroutine;
    Ref<SceneObject> target; // the hero
    float timeInCooldown = 0;
    float projectileDestroyDelay = 0; // seconds for which a recycled shot stays in the scene
    float extraProjectileDestroyDelay = 0;
    float startFiringDelay = 0;                       // seconds
    std::vector<ProjectileGroupPtr> projectileGroups; // in firing order
    bool isInCooldown = false;
    Vec3 bodyAngle{0}; // degrees by which the hero's body turns to hold it

private:
    Routine WaitToRecycle(ObjectUse projectile, float delay);

    const Template* laser = nullptr;
};
