// The arena's organiser. It holds the objects under which enemies, their shots, boss walls and gems live, lists the
// living enemies, and offers what weapons, pickups, enemies and the timeline share: hitting a crowd a few at a time,
// clearing the arena, and keeping to a bounded floor. When a run ends it returns everything to the level pool.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/skills/skill_types.h"

#include <cstdint>
#include <vector>

class BossWall;
class EnemyController;

class LevelController final : public Component, public Singleton<LevelController> {
public:
    static constexpr int MAX_ENEMY_COUNT = 500;
    static constexpr float ALLOWED_ENEMY_SPAWN_DISTANCE_TO_PLAYER = 25; // units
    static constexpr float OLD_ENEMY_KILL_TIME = 20;                    // seconds on the timeline

    // Holds the enemy groups, each of which holds its enemies.
    SceneObject& EnemiesParent() const { return *enemiesParent; }
    SceneObject& EnemyProjectilesParent() const { return *enemyProjectilesParent; }
    SceneObject& XpsParent() const { return *xpsParent; }
    // The hero's child "Weapons", from GameInit on.
    SceneObject& WeaponsParent() const { return *weaponsParent; }

    // The living enemies, oldest first. One leaves the list when it is recycled.
    const std::vector<EnemyController*>& GetEnemyList() const { return enemies; }
    void AddEnemyToList(EnemyController& enemy);
    // Does nothing for an enemy that is not listed.
    void RemoveEnemyFromList(const EnemyController& enemy);
    bool CanAddEnemy() const { return std::ssize(enemies) < MAX_ENEMY_COUNT; }
    bool IsTooNearToPlayer(Vec3 position) const;

    // Starts hitting the enemies that live now, ten a frame: all, or only the `visible` ones. `aroundPlayer` narrows
    // that to ordinary enemies within `radius` of the hero. Their groups are recycled as they empty.
    void HitEnemies(bool visible, float hitPower, bool isBomb, bool aroundPlayer, float radius);
    void HitVisibleEnemies(float hitPower, bool isBomb) { HitEnemies(true, hitPower, isBomb, false, 0); }
    void KillEnemiesAroundPlayer(float radius);
    // Stops all spawning and kills every enemy.
    void RecycleAllEnemiesForBoss();
    // Every enemy shot goes, with its effect or without.
    void DestroyEnemyProjectiles();
    void RecycleEnemyProjectiles();
    void BreakVisibleBoxes();
    void CheatKillAllEnemies();

    // What is not a pooled object is destroyed.
    static void RecycleAllChildren(SceneObject& parent);
    static void RecycleAllChildrenOfChildren(SceneObject& parent);

    // Resumes the timeline and brings the hero back.
    void Revive();
    void InitializeWall(Vec3 position);
    // The wall that was placed last in this run, or null.
    BossWall* GetBossWall() const;
    // Shows or hides the light sword of that type in the hero's hand, and hides the other.
    void ActiveSword(WeaponType type, bool active);
    // Seconds that a weapon made now waits before its first shot.
    float GetStartFiringDelay() const { return startFiringDelay; }

    bool IsLevelSizeInfinite() const { return levelSizeInfinite; }
    // Clamps to the arena, or to the camera's range in it. A boss goes to the centre line of each bounded side.
    Vec3 GetPositionInLimitedFloor(Vec3 position, bool isCamera, bool isBoss) const;
    // Drops the components that lead farther out of the arena.
    Vec3 GetVelocityInLimitedFloor(Vec3 position, Vec3 velocity) const;
    // `value`, no farther from 0 than `limitation`.
    static float GetNewValue(float value, float limitation);
    // Seats the object's sphere collider, if it has one, on the ground.
    static void SetColliderPosition(SceneObject& object, float yScale);

    void Describe(Fields& fields) override;

private:
    struct Sweep;

    void Start() override;
    void PhysicsStep() override { startFiringDelay = 0; }

    void OnGameInit();
    void OnGameEnd();
    Routine HitGradually(Sweep sweep);
    Routine RecycleEmptiedGroups(std::vector<class ObjectUse> groups);
    Routine RemoveOldEnemies();

    Ref<SceneObject> enemiesParent;
    Ref<SceneObject> wallsParent;
    Ref<SceneObject> xpsParent;
    Ref<SceneObject> enemyProjectilesParent;
    Ref<SceneObject> weaponsParent;
    Ref<SceneObject> bossWall;
    std::vector<EnemyController*> enemies;
    std::int64_t lastEnemyId = 0; // the next to hand out
    float startFiringDelay = 0;
    bool levelSizeInfinite = true;
};
