// A ball that rests for COOLDOWN and then leaps: onto a target nearby, or else anywhere, or back toward the hero when
// it has been left behind. It hits what touches it. With a "spikeCount" it fires a star of spikes as it lands.
#pragma once

#include "game/skills/projectiles/area_projectile.h"

class ParticleSystem;

class SpikyBallProjectile final : public AreaProjectile {
public:
    // The ring in which it looks for targets, unless data narrows it.
    static constexpr float MIN_RADIUS = 3;
    static constexpr float MAX_RADIUS = 10;

    void Describe(Fields& fields) override;
    void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) override;

    // At size 1.
    float GetSpikyBallModelRadius() const { return spikyBallRadius; }
    // The mark and the dust of a landing.
    void AddHitEffect();

private:
    void SetStartPosition(Vec3 position, float yScale) override;
    float RestingHeight() const;

    Routine SetNewBallMovement();
    void Leap(Vec3 goal);
    void Land();
    void SpawnSpikes();

    // Where it leaps next. A ball that is off the screen is first brought back to the edge.
    Vec3 GetNewPosition();
    Vec3 GetNewPositionOutOfScreen() const;
    bool IsGoodLanding(Vec3 point) const;

    float maxTargetRadius = MAX_RADIUS;
    float minRadius = 8;       // the shortest leap without a target; RANGE is the longest
    float jumpDuration = 0.8f; // seconds
    float distanceLimit = 2;   // from the hero, within which it does not land at random
    float yOffset = 12;        // the height of a leap
    float spikyBallRadius = 1;
    int spikeCount = 0;
    Ref<ParticleSystem> impact;
    Ref<ParticleSystem> dust;
    bool isJumping = false;
};
