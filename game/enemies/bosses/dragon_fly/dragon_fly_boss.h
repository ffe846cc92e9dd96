// The dragonfly: it darts at the hero three times, follows him for a moment, then powers its cane and sets off a blast
// in front of itself. Its states change through timed transitions, and the blast comes from an event of its clip.
#pragma once

#include "game/enemies/bosses/boss_controller.h"

class ParticleSystem;

class DragonFly : public BossController {
public:
    enum class State { IDLE, AIM, WALK, FAST_MOVE, WAND, DIE };

    static constexpr const char* SPEED_MODIFIER_ID = "ENEMY_SPEED_DRAGON_FLY_BOSS";
    static constexpr float EXPLOSION_SIZE = 50;

    State GetState() const { return state; }
    // The blast.
    void OnWand();

    void Describe(Fields& fields) override;
    void Update() override;
    void PhysicsStep() override;

protected:
    void Init() override;
    void ActiveBoss() override;
    void OnDeathStarted() override;

    void OnIdleStart();
    void OnFastMoveStart();
    void OnWalkStart();
    void OnWandStart() { state = State::WAND; }
    void OnWandEnd();

private:
    struct Transition {
        const char* trigger;
        float length; // seconds of its clip
        float share;  // of that, after which the action follows
        void (DragonFly::*action)();
    };
    static const Transition idleToFastMove, fastMoveToIdle, idleToWalk, walkToIdle, idleToWand, wandToIdle;

    Routine Fight();
    Routine Dart();
    Routine Walk();
    Routine Cast();
    // Starts a transition, whose clip plays at double speed, and gives its length in seconds.
    float Transit(const Transition& row);
    void SetPoweredCanesActivation(bool active);

    Ref<SceneObject> projectileSpawnPos;
    Ref<ParticleSystem> powerEffect;
    std::vector<Ref<SceneObject>> canes; // the plain one, and the powered one
    float fastMoveSpeedFactor = 1.8f;
    State state = State::IDLE;
};

// The first form, which hears its model through game events.
class DragonFlyBoss final : public DragonFly {
public:
    void Start() override;
};

// The second form, whose model calls it directly.
class DragonFlyBoss2 final : public DragonFly {};
