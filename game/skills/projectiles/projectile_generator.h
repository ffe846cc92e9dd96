// Where weapons and enemies get their shots, and weapons find their targets. Its object is the parent of all that flies
// free of the hero, and is emptied when the run ends. A target is an enemy or a box that is on the screen, or a boss
// anywhere. Each weapon's or boss's own set-up below is defined in that weapon's or boss's folder, beside the code that
// fires it; a new kind sets up its shots there too, from `GetProjectile`, `Launch`, `Aim` and `GetEnemyProjectile`.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/enemies/enemy_type.h"
#include "game/data/skills/poison_type.h"
#include "game/data/skills/skill_types.h"

class EnemyController;
class EnemyProjectileController;
class PoisonTrail;
class ProjectileController;
class RocketExplosion;
class WeaponController;

class ProjectileGenerator final : public Component, public Singleton<ProjectileGenerator> {
public:
    using Targets = std::vector<SceneObject*>;

    // The shot of a kind of weapon, under `parent` or else under the generator; not yet set up.
    ProjectileController& GetProjectile(WeaponType type, SceneObject* parent = nullptr);
    // A weapon's shot, scaled to SIZE and registered at `start`.
    ProjectileController& Launch(WeaponController& weaponController, Vec3 start);
    // Aims a shot ahead of the target. Without one, at a random point of the screen scaled by `screenScale`.
    void Aim(ProjectileController& projectile, const SceneObject* target,
             float screenScale = OUT_OF_SCREEN_SCALE) const;

    // The hero's shots that come registered with their weapon, aimed, and with their sound.
    ProjectileController& GetKnifeProjectile(WeaponController& weaponController);
    ProjectileController& GetSwordProjectile(WeaponController& weaponController);
    ProjectileController& GetRocketProjectile(WeaponController& weaponController);
    ProjectileController& GetQuantumBallProjectile(WeaponController& weaponController, const SceneObject* target,
                                                   float screenScale);
    // Scaled, and sent out of its muzzle with a flash.
    ProjectileController& GetGunProjectile(WeaponController& gun, const SceneObject& spawnTransform,
                                           float aimingAngle = 0, float angleRange = 0, float angleOffset = 0);
    // It falls on a random point of the circle round `refPosition`.
    ProjectileController& GetMeteorite(WeaponController& weaponController, Vec3 refPosition, float radius);
    // In flight, but in no weapon's books.
    ProjectileController& GetTurretProjectile(Vec3 start, const SceneObject* target,
                                              WeaponController& weaponController);

    // Those that spin already, and that their weapon still has to register.
    ProjectileController& GetBoomerangProjectile(WeaponType type, Vec3 normalVector);
    ProjectileController& GetForcefieldProjectile(WeaponType type, SceneObject& parent);
    ProjectileController& GetRotatingDiskProjectile(WeaponType type, SceneObject& parent);

    // A beam from the sky: near the boss during a boss wave, else on the target, else anywhere in the scaled screen.
    SceneObject& GetOrbitalStrikeLaser(const SceneObject* target, float screenScale, WeaponType type);
    SceneObject& GetEvoOrbitalStrikeLaser(Vec3 targetPosition, WeaponType type, SceneObject& parent);
    // The centre of a ring of beams, which makes `speed` half turns a second.
    SceneObject& GetEvoOrbitalStrikeProjectileParent(Vec3 position, float speed);
    // The solar grenade or its evolved form, tumbling in the hero's hand.
    SceneObject& GetGrenade(WeaponType type);
    // The mark on the spot where a drone's bomb will land.
    SceneObject& GetDroneAimingArea(Vec3 startPosition);
    SceneObject& GetEvoDroneAimingArea(Vec3 startPosition);
    // Each shows a rocket's explosion, and gives the blast that is to be set up there.
    RocketExplosion& GetRocketExplosionCollider(Vec3 pos);
    RocketExplosion& GetEvoRocketExplosionCollider(Vec3 pos, float explosionSize);

    // That kind of enemy's shot, set up at `position` and not yet aimed.
    EnemyProjectileController& GetEnemyProjectile(EnemyType type, Vec3 position) const;
    // The same, but it hangs in `eye` and looks out of it.
    static EnemyProjectileController& GetArmadilloProjectile(EnemyType type, SceneObject& eye);
    // A ring of shots that fly outward.
    void GetQueenProjectiles(EnemyType type, Vec3 centre, int projectilesCount, float distanceFromBoss) const;
    // One shot that flies from `start` straight away from `refPos`.
    void GetQueenProjectiles2(EnemyType type, Vec3 start, Vec3 refPos) const;
    // A fan round the forward axis of `spawnPosition`, `angleOffset` degrees apart.
    void SetFireRockBossExplodeProjectiles(EnemyType type, const SceneObject& spawnPosition, int projectileNumber,
                                           float angleOffset) const;
    // Seeds that fan round the hero, one every `interval` seconds. They go on until the plant is back in the pool.
    void GetShooterPlantBossProjectile(EnemyController& plant, SceneObject& mouth, int number, float interval,
                                       float angleOffset);
    // A puddle that spreads to `scale`, and has dried up shortly before its effect's lifespan ends.
    static void GeneratePoison(Vec3 position, PoisonType type, float scale);
    // Not yet set up.
    PoisonTrail& GeneratePoisonTrail(EnemyType type);

    // Spins an object for ever, by `angle` degrees every `interval` seconds, in place of its other tweens.
    static void SetRotation(SceneObject& rotary, float interval, Vec3 normalVector, float angle = 180);

    // Where most shots start: in the hero's model.
    Vec3 GetProjectileSpawnPos() const { return projectileSpawnPos->Position(); }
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
    // Those within `angleRange` degrees of where the muzzle `refTransform` fires, which is against its forward axis.
    static Targets GetTargetsInAngleRange(const SceneObject& refTransform, float angleRange);
    static SceneObject* GetClosestTargetInAngleRange(const SceneObject& refTransform, float angleRange);
    // That many slots: different targets first, and then empty ones. A slot empties when its target is recycled.
    static std::vector<ObjectUse> GetDifferentRandomTargets(int targetNum);

    // A point on the ground within the scaled screen around `refPos`, at least that far from it along each axis.
    static Vec3 GetRandomPositionInScreen(float screenScale, Vec3 refPos, float minDistanceX = 0,
                                          float minDistanceZ = 0);
    Vec3 GetRandomPosOutOfScreen() const;

    void Start() override;

private:
    static constexpr float OUT_OF_SCREEN_SCALE = 12;
    static constexpr float AIM_DISTANCE = 100; // units to the point at which a shot without a target is aimed

    void OnGamePreInit();
    static void PlaySound(std::string_view id);
    static SceneObject& Placed(SceneObject& object, Vec3 position);
    // An enemy's shot from the pool, started at `position`.
    static EnemyProjectileController& SetUpEnemyShot(SceneObject& object, Vec3 position);
    // Degrees from the middle of a fan.
    static float AngleInFan(int index, int count, float angleOffset);
    Routine WaitToGenerateShooterPlantProjectile(ObjectUse plant, Ref<SceneObject> mouth, EnemyType type,
                                                 int projectileNumber, float interval, float angleOffset) const;

    Ref<SceneObject> player;
    ObjectUse boss;
    Ref<SceneObject> projectileSpawnPos;
    Ref<SceneObject> solarGrenadeSpawnPos;
    Ref<SceneObject> enemyProjectileParent;
};
