// The spider queen: she walks after the hero, stops to fire spines all round her, and calls rings of her children. The
// first queen fires whole rings, the second a spiral.
#pragma once

#include "game/enemies/bosses/boss_controller.h"

class QueenBoss : public BossController {
public:
    enum class State { IDLE, WALKING, ATTACK, SPAWN_ENEMY };

    State GetState() const { return state; }

    void Describe(Fields& fields) override;
    void PhysicsStep() override;

protected:
    static constexpr float SHOT_DISTANCE = 2; // from the spawn point to where a shot starts

    void Init() override;
    void ActiveBoss() override;

    // The settings in which the two queens differ.
    virtual void DescribeShape(Fields& fields);
    // Fires for as long as the attack lasts.
    virtual Routine Shoot();

    Ref<SceneObject> projectileSpawnPos;
    State state = State::IDLE;
    int projectileCount = 15;              // in a ring
    float spawnDistance = 4;               // of her children
    float shootingInterval = 0.3f;         // seconds
    float idleDuration = 0.25f;            // seconds
    float walkingDuration = 3;             // seconds
    float projectileAttackDuration = 1.2f; // seconds
    float enemyAttackDuration = 1.1f;      // seconds

private:
    Routine Fight();
    Routine WindUpAndShoot();
    Routine CallChildren();

    EnemyType childType = EnemyType::ENEMY_QUEEN_SPIDER_1;
    int enemyCount = 20;             // in a ring
    float spawnEnemyInterval = 0.5f; // seconds
};

class QueenBoss2 final : public QueenBoss {
private:
    void DescribeShape(Fields& fields) override;
    Routine Shoot() override;
};
