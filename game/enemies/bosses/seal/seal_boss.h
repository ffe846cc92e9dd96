// The seals: they slither after the hero without a pause, leave a trail of poison, and spit volleys of globs that
// become puddles. The first scatters its globs ahead of itself; the second rings the hero with them.
#pragma once

#include "game/enemies/bosses/aiming_area.h"
#include "game/enemies/bosses/boss_controller.h"

class SealBoss : public BossController {
public:
    enum class State { WALK, SPIT, DIE, IDLE };

    // Where the latest volley lands.
    const std::vector<Vec3>& GetPoisonPositions() const { return poisonPositions; }

    void Describe(Fields& fields) override;
    void Update() override;

protected:
    void Init() override;
    void ActiveBoss() override;
    void OnDeathStarted() override;

    virtual std::vector<Vec3> ChooseTargets() const;

    int projectileNumber = 9;
    // The band of distances in which targets lie.
    float nearRange = 4;
    float farRange = 9;

private:
    Routine Fight();
    void OnWalkStart();
    void OnSpit();
    void OnDie();
    void AddPoisonTrail();
    // Chooses where the next volley lands, and marks those spots.
    void SetProjectileAims();
    void SetProjectiles();
    Vec3 GetTargetPosition() const;

    Ref<SceneObject> projectileSpawnPos;
    Ref<SceneObject> trailSpawnPos;
    float spitInterval = 5;            // seconds
    float spitAnimLength = 1.8f;       // seconds; the shortest interval
    float spitEventTime = 0.86249995f; // seconds into the clip at which the globs leave
    float minPoisonDistance = 2.5f;

    State state = State::IDLE;
    std::vector<Vec3> poisonPositions;
    std::vector<AimingArea> marks; // one for each target, until its glob takes it
    ObjectUse poisonTrail;
};

class SealBoss2 final : public SealBoss {
private:
    std::vector<Vec3> ChooseTargets() const override;
};
