// A drone that, in each cycle of bombs, also rakes the ground with four pairs of lasers from its eyes.
#pragma once

#include "game/skills/weapons/drone/drone.h"

class EvoDrone final : public Drone {
public:
    static constexpr int LASER_PROJECTILE_COUNT = 4; // volleys in a cycle

    void Init(std::shared_ptr<Weapon> served) override;
    void Destroy() override;

private:
    Routine FireCycle() override;
    Routine FireLaser();
    // One beam from each eye.
    void SetLaserProjectiles();
    void RecycleBeams() const;

    Ref<SceneObject> rightEye;
    Ref<SceneObject> leftEye;
    RoutineHandle lasers;
};
