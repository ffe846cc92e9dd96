// The armadillo: it rages, sweeps the arena with lasers from both eyes, walks, takes aim and charges. The first one's
// beams stay fixed to its eyes; the second fires bolts that fly off.
#pragma once

#include "engine/tweens/curve.h"
#include "game/enemies/bosses/boss_controller.h"

#include <array>

class EnemyProjectileController;

class ArmadilloBoss : public BossController {
public:
    enum class State { IDLE = 0, WALK = 1, RAGE = 2, SPIN_ATTAK = 3, DIE = 5, FAST_MOVE = 6, AIM = 7 };

    static constexpr float RAGE_DURATION = 0.8f; // seconds
    static constexpr const char* SPEED_MODIFIER_ID = "ENEMY_SPEED_ARMADILLO_BOSS";

    State GetState() const { return state; }

    void Describe(Fields& fields) override;
    void Update() override;
    void PhysicsStep() override;
    void OnRecycle() override;

protected:
    void Init() override;
    void ActiveBoss() override;
    void OnDeathStarted() override;

    // Turns the body and fires, until the turn is over.
    virtual Routine Spin();
    void OnSpinStart();
    // A shot in each eye, the right one first.
    std::array<EnemyProjectileController*, 2> LoadEyes() const;

    float spinDuration = 4; // seconds

private:
    Routine Fight();
    Routine Rest();
    Routine Walk();
    void OnRageStart();
    void OnAimStart();
    void OnFastMoveStart();
    void OnDie() { state = State::DIE; }
    void EndLasers();

    Ref<SceneObject> rightEye;
    Ref<SceneObject> leftEye;
    Curve rotationEase;
    int spinNumber = 1;
    float fastMoveSpeedFactor = 4;
    State state = State::IDLE;
    Tween spin;
};

class ArmadilloBoss2 final : public ArmadilloBoss {
public:
    void Describe(Fields& fields) override;

private:
    Routine Spin() override;

    int projectileCount = 5; // pairs in a spin
};
