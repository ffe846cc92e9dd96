/*
 * Flies in two stages: a tween moves the object out while currentSpeed stays 0, and the end of
 * that tween starts a ramp of currentSpeed below zero for the way back.
 */
#include "game/skills/weapons/boomerang/boomerang_projectile.h"

#include "engine/tweens/tween.h"
#include "game/skills/weapon.h"

REGISTER_COMPONENT(BoomerangProjectile);

namespace {

constexpr float RETURN_SPEED_FACTOR = 1.4f;
constexpr float RETURN_RAMP_TIME = 0.6f; // seconds

} // namespace

void BoomerangProjectile::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    ContactProjectile::SetValues(firedBy, std::move(group), startPosition);
    // A tween carries it at first.
    currentSpeed = 0;
    InitVelocity();
    SetBoomerangMovement();
}

void BoomerangProjectile::SetBoomerangMovement() {
    const Vec3 start = Object().Position();
    const Vec3 heading = Math::Normalized(Math::Flat(targetFixedPos - start));
    // Range 6 at speed 12 takes 6 * 2 / 12 = 1 second, so the way out averages half of SPEED.
    Tween::Move(Object(), start + heading * weapon->Range(), weapon->Range() * 2 / weapon->Speed())
        .Ease(Ease::OUT_SINE)
        .OnComplete([this] { TurnBack(); });
}

void BoomerangProjectile::TurnBack() {
    const auto setSpeed = [this](float speed) { currentSpeed = speed; };
    // The minus sign reverses the flight without a new heading: speed 10 ramps from 0 to -14.
    Tween::Value(Object(), 0.0f, -weapon->Speed() * RETURN_SPEED_FACTOR, RETURN_RAMP_TIME, setSpeed).Linear();
}
