// A weapon that the hero holds in the hand and that fires from its "SpawnPosition", whose forward axis points back
// along the barrel.
#pragma once

#include "game/skills/weapons/weapon_controller.h"

class Gun : public WeaponController {
public:
    void Init(std::shared_ptr<Weapon> served) override;
    // "shotSound", and "reloadSound", without which it reloads in silence.
    void Describe(Fields& fields) override;

protected:
    // The cooldown, between the two sounds of a reload.
    Routine Reload();
    void PlayShotSound() const;

    Ref<SceneObject> spawnPos;

private:
    std::string shotSound;
    std::string reloadSound;
};
