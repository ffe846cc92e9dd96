// The pool of the run's effects. Each operation takes one effect, places it, and leaves it to be recycled when its
// lifespan is over. Their templates are in data/templates/effects and their pool entries in data/pools/vfx.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/core/pools/object_pool.h"
#include "game/data/enemies/enemy_type.h"
#include "game/data/skills/poison_type.h"

#include <deque>
#include <string_view>
#include <vector>

class VfxManager final : public ObjectPool, public Singleton<VfxManager> {
public:
    static constexpr int QUEUE_BUDGET_PER_FRAME = 1;
    static constexpr int MAX_QUEUE_SIZE = 50;
    static constexpr float QUEUE_EXPIRE_TIME = 0.1f; // seconds

    // Any effect, at local scale 1. Throws for an unknown id.
    SceneObject& AddEffect(std::string_view id, Vec3 position, SceneObject* parent = nullptr);
    // For what may be asked for many times in a frame: it is shown soon or never. `id` must outlive the wait.
    void QueueEffect(std::string_view id, Vec3 position, SceneObject* parent = nullptr);

    // The hero and his pickups
    void AddLevelUp(Vec3 position, SceneObject* parent) { AddEffect("level-up", position, parent); }
    void AddFootstepDust(Vec3 position) { AddEffect("footstep-dust", position); }
    void AddCollectibleCollect(SceneObject& player, Color themeColor);
    void AddMagnetCollect(SceneObject& player) { AddEffect("magnet-collect-effect", player.Position(), &player); }
    void AddBombExplosion(Vec3 position) { AddEffect("bomb-explosion", position + Math::UP * 0.5f); }
    void AddBoxExplosion(Vec3 position) { AddEffect("box-explosion", position); }
    void AddPortalEffect(Vec3 position) { AddEffect("portal-effect", position); }

    // Weapons
    void AddDefaultEnemyHit(Vec3 position) { QueueEffect("enemy-hit-default", position); }
    // `angles` are those of the hero's rotating part: the flash points along their -z.
    void AddFireEffect(Vec3 position, Vec3 angles, SceneObject* parent);
    void AddSell(Vec3 position) { AddEffect("shell-effect", position); }
    SceneObject& AddSwordSlash(std::string_view id, Vec3 position, SceneObject* parent) {
        return AddEffect(id, position, parent);
    }
    SceneObject& AddSwordrojectileTrail(SceneObject& parent);
    SceneObject& AddEvoSwordrojectileTrail(SceneObject& parent);
    void AddRocketExplosion(Vec3 position) { AddEffect("rocket-explosion", position); }
    // Of radius 1, to be scaled to the blast.
    SceneObject& AddEvoRocketExplosion(Vec3 position) { return AddEffect("evo-rocket-explosion", position); }
    void AddDroneProjectileExplosion(Vec3 position) { AddEffect("drone-projectile-explosion", position); }
    void AddEvoDroneProjectileExplosion(Vec3 position) { AddEffect("evo-drone-projectile-explosion", position); }
    void AddTurretExplosion(Vec3 position) { AddEffect("turret-explosion", position); }
    SceneObject& AddLaserImpact(Vec3 position) { return AddEffect("laser_impact", position); }

    // Enemies and bosses
    void AddBloodExplosion(Vec3 position) { AddEffect("blood-explosion", position + Math::UP * 2.0f); }
    void AddEnemyProjectileDestroy(Vec3 position) { AddEffect("enemy-projectile-destroy-effect", position); }
    void AddPlantBossProjectileDestroy(Vec3 position) { AddEffect("plant-boss-projectile-destroy-effect", position); }
    SceneObject& AddPoison(Vec3 position, PoisonType type);
    // Throws for any kind but the two seals.
    SceneObject& AddPoisonBubble(EnemyType enemyType, Vec3 position, SceneObject* parent);
    // The arrow from a boss toward the hero, for `aimingInterval` seconds. Its length is fixed.
    void AddMovementLine(SceneObject& parent, float aimingInterval, float distance);
    // The warning on the ground where a boss will appear in `lifeTime` seconds.
    void AddBossAppear1(Vec3 position, float lifeTime);
    void AddBossAppearffect(Vec3 position) { AddEffect("boss-appear-effect", position); }
    void AddBossAppear2(Vec3 position, float /*interval*/) { AddBossAppearffect(position); }
    void AddWallAppear(const SceneObject& wall, float interval);
    SceneObject& AddSealBossAimingArea(Vec3 position, float scale);
    void AddPowerExplosionEffect(Vec3 position, float scale);

private:
    struct EffectQueueElement {
        std::string_view id;
        Vec3 position;
        Ref<SceneObject> parent;
        double time; // when it was queued
    };

    void Init() override;
    void OnInit();
    void OnEnd();
    Routine RecycleExpired();
    Routine ShowQueued();

    std::vector<ObjectUse> vfxList; // oldest first
    std::deque<EffectQueueElement> vfxQueue;
    Ref<SceneObject> vfxParent;
    RoutineHandle lifespanRoutine;
    RoutineHandle queueRoutine;
};
