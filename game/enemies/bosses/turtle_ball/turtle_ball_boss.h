// The turtles: they walk, slam the ground so that spikes run toward the hero, then curl up and roll after him, bouncing
// off the wall. The first raises one zigzag of spikes with a slam, the second three straight lines.
#pragma once

#include "game/enemies/bosses/boss_controller.h"

class TurtleBallBoss : public BossController {
public:
    enum class State { IDLE, WALKING, ROLLING, SLAMMING, START_ROLLING };

    State GetState() const { return state; }

    // The moments of its clips. `relay` is the component on the model that reports them.
    void Slam(Component& relay);
    void StartRolling();
    // Leaps by as much as its clip has carried the figure: 1 is forward.
    void SetAnimationOffsetPos(float direction);
    // Turns the model at once.
    void LookAtPlayer() override;

    void Describe(Fields& fields) override;
    void PhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    struct RockLine {
        float angle;   // degrees from the model's heading
        float spacing; // units between two rocks
        float zigzag;  // units to each side, in turn

        Vec3 GetRockPos(int num, Vec3 refPos, Vec3 direction) const;
    };

    void Init() override;
    void ActiveBoss() override;
    void OnDeathStarted() override;

    virtual void SetSlam(Component& relay);
    // Raises one rock after another, until the line leaves the fighting area.
    Routine SetRocks(RockLine line);

private:
    Routine Fight();
    Routine Rest();
    void Roll();
    void ActiveRolledModel(bool rolled);
    void SetRolledBossModel(bool rolled);
    bool CheckRockInArea(Vec3 position) const;

    Ref<SceneObject> projectileSpawnPos;
    Ref<SceneObject> rolledInBoss;
    Ref<SceneObject> rolledOutBoss;
    int slamNum = 3;
    float rollingDuration = 8;  // seconds
    float walkingDuration = 2;  // seconds
    float idleDuration = 0.25f; // seconds
    float offset = 0;           // seconds by which its steering lags more than the least
    float animOffset = 1.4f;    // units that it leaps as it starts to roll

    State state = State::IDLE;
    float currentKnockBack = 0;
    Vec3 rollingVector{0};
    Vec3 currentVelocity{0}; // of the smoothing of `rollingVector`
};

class TurtleBallBoss2 final : public TurtleBallBoss {
public:
    void Describe(Fields& fields) override;

private:
    void SetSlam(Component& relay) override;

    float projectileAngle = 35; // degrees between its lines
};
