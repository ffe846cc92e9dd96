// The pool of everything that comes and goes in a run, and of a few menu rows. Its accessors only know which id stands
// for what; the entries are in data/pools/level. An enemy's shots, burst and trail, and a weapon's laser, are what the
// kind's own template names (`shot`, `burstShot`, `poisonTrail`, `laser`). Each gives a started object under `parent`,
// which may be null, and throws when there is no such entry. Whoever takes an object gives it back with Recycle.
#pragma once

#include "framework/core/lifecycle/singleton.h"
#include "framework/core/pools/object_pool.h"
#include "game/data/enemies/enemy_type.h"
#include "game/data/progression/planet.h"
#include "game/data/skills/skill_types.h"

class LevelPool final : public ObjectPool, public Singleton<LevelPool> {
public:
    // The arena
    SceneObject& GetFloorUnit(SceneObject* parent) { return Take("floor-unit", parent); }
    SceneObject& GetBlackFloorTile(SceneObject* parent) { return Take("black-floor-tile", parent); }
    SceneObject& GetHealthIndicatorText(SceneObject* parent) { return Take("health-indicator-text", parent); }
    SceneObject& GetBossWall(SceneObject* parent) { return Take("boss-wall", parent); }
    SceneObject& GetFence(SceneObject* parent) { return Take("fence", parent); }
    SceneObject& GetBossWallCollider(SceneObject* parent) { return Take("wall-collider", parent); }

    // Pickups
    // With its Collectible switched off, for the caller to enable.
    SceneObject& GetXp(SceneObject* parent);
    // A heap of size 2 or 3; any other number gives the smallest.
    SceneObject& GetCoin(int coinType, SceneObject* parent);
    SceneObject& GetChest(SceneObject* parent) { return Take("chest", parent); }
    SceneObject& GetChestIndicator(SceneObject* parent) { return Take("chest-indicator", parent); }
    SceneObject& GetBox(SceneObject* parent) { return Take("box", parent); }
    SceneObject& GetMedKit(SceneObject* parent) { return Take("medkit", parent); }
    SceneObject& GetMagnet(SceneObject* parent) { return Take("magnet", parent); }
    SceneObject& GetBomb(SceneObject* parent) { return Take("bomb", parent); }
    SceneObject& GetBlueprint(SceneObject* parent) { return Take("blueprint", parent); }

    // Enemies. A kind that has no such shot or trail throws std::out_of_range.
    SceneObject& GetEnemyGroup(SceneObject* parent) { return Take("enemy-group", parent); }
    SceneObject& GetEnemy(EnemyType enemyType, SceneObject* parent);
    const Template* GetEnemyTemplate(EnemyType enemyType) const;
    SceneObject& GetEnemyProjectile(EnemyType enemyType, SceneObject* parent);
    SceneObject& GetPoisonTrail(EnemyType enemyType, SceneObject* parent);
    SceneObject& GetFireRockBossExplodeProjectile(EnemyType enemyType, SceneObject* parent);

    // Weapons
    SceneObject& GetWeapon(WeaponType weaponType, SceneObject* parent);
    SceneObject& GetPlayerProjectile(WeaponType weaponType, SceneObject* parent);
    SceneObject& GetOrbitalStrikeLaser(WeaponType weaponType, SceneObject* parent);
    SceneObject& GetEvoOrbitalStrikeProjectileParent(SceneObject* parent) {
        return Take("evo-orbital-strike-projectile-parent", parent);
    }
    SceneObject& GetSolarGrenadeProjectile(SceneObject* parent) { return Take("solar-grenade-projectile", parent); }
    SceneObject& GetEvoSolarGrenadeProjectile(SceneObject* parent) {
        return Take("evo-solar-grenade-projectile", parent);
    }
    SceneObject& GetDroneModel(SceneObject* parent) { return Take("drone-model", parent); }
    SceneObject& GetEvoDroneModel(SceneObject* parent) { return Take("evo-drone-model", parent); }
    SceneObject& GetDroneAimingArea(SceneObject* parent) { return Take("drone-aiming-area", parent); }
    SceneObject& GetEvoDroneAimingArea(SceneObject* parent) { return Take("evo-drone-aiming-area", parent); }
    SceneObject& GetDroneLaserProjectile(SceneObject* parent) { return Take("evo-drone-laser-projectile", parent); }
    SceneObject& GetTurretUnit(SceneObject* parent) { return Take("turret-unit", parent); }
    SceneObject& GetEvoTurretUnit(SceneObject* parent) { return Take("evo-turret-unit", parent); }
    SceneObject& GetProjectileSpike(SceneObject* parent) { return Take("evo-spiky-ball-spike-projectile", parent); }
    SceneObject& GetRocketExplosionCollider(SceneObject* parent) { return Take("rocket-explosion-collider", parent); }
    SceneObject& GetBlackHole(SceneObject* parent) { return Take("s-grade-black-hole", parent); }
    SceneObject& GetSGradeMeteoriteExplosion(SceneObject* parent) { return Take("evo-s-grade-meteorite", parent); }

    // Screens
    SceneObject& GetPlanet(Planet planet, SceneObject* parent);
    SceneObject& GetSkillButton(SceneObject* parent) { return Take("skill-button", parent); }
    SceneObject& GetSkillItem(SceneObject* parent) { return Take("skill-item", parent); }
    SceneObject& GetStar(SceneObject* parent) { return Take("star", parent); }
    SceneObject& GetToastMessage(SceneObject* parent) { return Take("toast-message", parent); }
    SceneObject& GetChapterChestUiElement(SceneObject* parent) { return Take("chapter-chest-ui-element", parent); }
    SceneObject& GetDailyMissionMenuItem(SceneObject* parent) { return Take("daily-mission-menu-item", parent); }
    SceneObject& GetWeeklyMissionMenuItem(SceneObject* parent) { return Take("weekly-mission-menu-item", parent); }
    SceneObject& GetAchievementMissionMenuItem(SceneObject* parent) {
        return Take("achievement-mission-menu-item", parent);
    }
    SceneObject& GetStartDaysMissionMenuItem(SceneObject* parent) {
        return Take("start-days-mission-menu-item", parent);
    }
    SceneObject& GetTrialRowUi(SceneObject* parent) { return Take("trial-row-ui", parent); }
    SceneObject& GetTrialButtonUi(SceneObject* parent) { return Take("trial-button-ui", parent); }
    SceneObject& GetDailyRewardUiItem(SceneObject* parent) { return Take("daily-reward-ui-item", parent); }

    // From the first and the second entry, whatever they are.
    SceneObject& GetGem(SceneObject* parent) { return TakeEntry(0, parent); }
    SceneObject& GetKey(SceneObject* parent) { return TakeEntry(1, parent); }

private:
    void Init() override {}

    SceneObject& Take(std::string_view id, SceneObject* parent) { return *GetObject(id, parent); }
    SceneObject& TakeEntry(int index, SceneObject* parent);
};
