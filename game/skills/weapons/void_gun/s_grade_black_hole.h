// A black hole of radius SIZE, open for DURATION. It swirls the enemies that touch it toward its centre, and hurts
// those that are near there. In a boss fight it pulls nobody, and clings to the last enemy that it met instead. It
// outlives its weapon's resets, and returns to the pool by itself.
#pragma once

#include "game/skills/projectiles/area_projectile.h"
#include "game/skills/weapons/void_gun/meteor_shower.h"
#include "game/skills/weapons/void_hole.h"

class Sprite;

class SGradeBlackHole final : public AreaProjectile {
public:
    // Before SetValues.
    void SetMeteoriteState(MeteorShower shower) { meteorites = shower; }
    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;
    // Starts to close it.
    void ReadyToRecycle();

    void Describe(Fields& fields) override;
    void PhysicsStep() override;
    void OnMovement() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // Lets go of everyone.
    void OnRecycle() override;

private:
    void SetStartPosition(Vec3 position, float yScale) override;
    float HitInterval() const override;
    void OnEnemyEnter(EnemyController& enemy, const Collider& collider) override;
    void HitEnemy(EnemyController& enemy, bool recycleByHit) override;

    void SetAnimation();
    Routine GenerateMeteorite();
    Routine Close();
    // In a boss fight the hole clings to the enemy instead.
    void FallEnemyIntoHole(EnemyController& enemy);
    bool IsInHitArea(const Collider& enemy) const;

    VoidHole hole{.transform = {}, .straightForce = 8, .crossForce = 8};
    Ref<SceneObject> rotary;
    Ref<Sprite> light;
    Ref<Collider> trigger;

    MeteorShower meteorites;
    float time = 0;             // seconds until it closes
    bool removeEnemies = false; // it is closing
    ObjectUse boss;
    std::vector<Ref<EnemyController>> visitors; // all that it may be holding
};
