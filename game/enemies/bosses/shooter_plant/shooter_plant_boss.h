// The shooter plants: rooted to the spot, they watch the hero and spit a volley of seeds at him once a period. The
// first picks a line or a fan by chance; the second repeats a pattern. The mouth glows just before each volley.
#pragma once

#include "game/enemies/bosses/boss_controller.h"

class ShooterPlant : public BossController {
public:
    void Describe(Fields& fields) override;
    void Update() override;

protected:
    static constexpr float WARNING_LEAD = 0.45f; // seconds of glow before a volley

    void ActiveBoss() override;

    // Seeds in a row, each aimed at where the hero is then.
    void FireLine(int count);
    // Seeds side by side, `angle` degrees apart.
    void FireFan(int count, float angle);

private:
    void Fire(int count, float interval, float angle);

    Ref<SceneObject> projectileSpawnPos;
};

class ShooterPlantBoss final : public ShooterPlant {
public:
    void Update() override;

private:
    void RandomProjectileGroups();
};

class ShooterPlantBoss2 final : public ShooterPlant {
public:
    void Describe(Fields& fields) override;

private:
    void ActiveBoss() override;
    Routine Fight();
    // Waits that long, glowing at the end.
    Routine WindUp(float seconds);

    int linearFiringCount = 2;
    int angularFiringCount = 1;
    int linearProjectileCount = 3;
    int angularProjectileCount = 5;
    float angle = 20; // degrees between the seeds of a fan
};
