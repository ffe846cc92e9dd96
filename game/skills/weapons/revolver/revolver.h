// A one-handed gun: it empties its cylinder, one kick to a bullet, and reloads. Bullets lock on to the closest target
// near the line of the barrel. The evolved form, a minigun, has no lock and is held in both hands.
#pragma once

#include "game/run/hero/player_animation_events.h"
#include "game/skills/weapons/gun.h"

class Revolver final : public Gun {
public:
    void Describe(Fields& fields) override;
    void Init(std::shared_ptr<Weapon> served) override;
    void SetGunProjectileAngle(ProjectileController& projectileController, const SceneObject& muzzle, float angle,
                               float angleRange, float angleOffset) override;

private:
    Routine FireCycle() override;
    void InitProjectile() override;
    void SetShootingShake();

    Ref<SceneObject> pivot;      // the part that kicks
    float aimingAngleEnemy = 15; // degrees to either side of the barrel; 0 never locks on
    PlayerAnimationEvents::IkState handState = PlayerAnimationEvents::IkState::REVOLVER;
};
