// The fire rock, in both its forms: it hurls three burning rocks at marked spots, then three times sets off a fan of
// fireballs. Its routine only starts the clips; their events aim, release and finish each attack.
#pragma once

#include "game/enemies/bosses/aiming_area.h"
#include "game/enemies/bosses/boss_controller.h"

class FireRockBoss final : public BossController {
public:
    enum class State { WALK, THROW, DIE, IDLE, EXPLODE_WALK, EXPLODE_IDLE };

    static constexpr int THROW_COUNT = 3;
    static constexpr int EXPLODE_COUNT = 3;
    static constexpr int BALL_COUNT_IN_EXPLODE = 14;
    static constexpr float ANGLE_STEP_IN_EXPLODE = 15; // degrees
    static constexpr float THROW_BALL_SCALE = 1.3f;

    State GetState() const { return state; }

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void Init() override;
    void ActiveBoss() override;
    void OnDeathStarted() override;

    Routine Fight();
    Routine Walk();
    Routine Rest(float seconds);
    Routine Throw();
    Routine Explode();
    void Enter(State next, std::string_view trigger);
    void StartWalkState() { Enter(State::WALK, "Walk"); }
    void StartThrowState() { Enter(State::THROW, "Throw"); }
    void StartIdleState();
    void StartExplodeState();
    void StartExplosionIdleState();
    void StartDieState() { Enter(State::DIE, "Die"); }
    void SetThrowAimingArea();

    void OnFireRockBossThrowStart() { SetThrowAimingArea(); }
    void OnFireRockBossThrowAction();
    void OnFireRockBossThrowEnd() { --throwCount; }
    void OnFireRockBossExplodeStart();
    void OnFireRockBossExplodeAction();
    void OnFireRockBossExplodeEnd() { isInExplode = false; }

    Ref<SceneObject> projectileThrowSpawnPos;
    Ref<SceneObject> projectileExplodeSpawnPos;
    State state = State::IDLE;
    bool isInExplode = false;
    int throwCount = 0;  // still to come
    AimingArea throwAim; // follows the hero until the rock is released
};
