// Where weapons get their shots and find their targets. Its object is the parent of all that flies free of the hero,
// and is emptied when the run ends. A target is an enemy or a box that is on the screen, or a boss anywhere.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/skills/skill_types.h"

class ProjectileController;
class WeaponController;

class ProjectileGenerator final : public Component, public Singleton<ProjectileGenerator> {
public:
    using Targets = std::vector<SceneObject*>;

    static constexpr float OUT_OF_SCREEN_SCALE = 12;

    // The shot of a kind of weapon, under `parent` or else under the generator; not yet set up.
    ProjectileController& GetProjectile(WeaponType type, SceneObject* parent = nullptr);
    // A weapon's shot, scaled, registered and sent out of its muzzle with a flash.
    ProjectileController& GetGunProjectile(WeaponController& gun, const SceneObject& spawnTransform,
                                           float aimingAngle = 0, float angleRange = 0, float angleOffset = 0);
    // The solar grenade or its evolved form, tumbling in the hero's hand.
    SceneObject& GetGrenade(WeaponType type);
    // The mark on the spot where a drone's bomb will land.
    SceneObject& GetDroneAimingArea(Vec3 startPosition);
    SceneObject& GetEvoDroneAimingArea(Vec3 startPosition);
    // Aims a shot ahead of the target. Without one, at a random point of the screen scaled by `screenScale`.
    void Aim(ProjectileController& projectile, const SceneObject* target,
             float screenScale = OUT_OF_SCREEN_SCALE) const;
    // Spins an object for ever, by `angle` degrees every `interval` seconds, in place of its other tweens.
    static void SetRotation(SceneObject& rotary, float interval, Vec3 normalVector, float angle = 180);

    // Where most shots start: in the hero's model.
    Vec3 GetProjectileSpawnPos() const { return projectileSpawnPos->Position(); }
    Vec3 GetSolarGrenadeSpawnPos() const { return solarGrenadeSpawnPos->Position(); }
    SceneObject& GetEnemyProjectileParent() const { return *enemyProjectileParent; }
    void SetBoss(SceneObject& spawned) { boss = ObjectUse(spawned); }
    // The boss that was spawned last; null once it has gone.
    SceneObject* GetBoss() const { return boss.Get(); }

    // Enemies first, then boxes. Each walk has a budget of real time, so a slow frame may see only the older ones.
    static Targets GetTargetsInScreen();
    // The single targets are null when there is none.
    static SceneObject* GetClosestTarget(const SceneObject& from);
    static SceneObject* GetRandomTarget();
    // Those strictly within the ring; a box is listed twice.
    static Targets GetTargetInCircularAreaInScene(float minRadius, float maxRadius, Vec3 refPos);
    static SceneObject* GetRandomTargetInCircularArea(float minRadius, float maxRadius, Vec3 refPos);
    // Those within `angleRange` degrees of where a muzzle fires, which is against its forward axis.
    static Targets GetTargetsInAngleRange(const SceneObject& muzzle, float angleRange);
    static SceneObject* GetClosestTargetInAngleRange(const SceneObject& muzzle, float angleRange);
    // That many slots: different targets first, and then empty ones. A slot empties when its target is recycled.
    static std::vector<ObjectUse> GetDifferentRandomTargets(int targetNum);

    // A point on the ground within the scaled screen around `refPos`, at least that far from it along each axis.
    static Vec3 GetRandomPositionInScreen(float screenScale, Vec3 refPos, float minDistanceX = 0,
                                          float minDistanceZ = 0);
    Vec3 GetRandomPosOutOfScreen() const;

    void Start() override;

private:
    void OnGamePreInit();

    Ref<SceneObject> player;
    ObjectUse boss;
    Ref<SceneObject> projectileSpawnPos;
    Ref<SceneObject> solarGrenadeSpawnPos;
    Ref<SceneObject> enemyProjectileParent;
};
