/*
 * Drives a beam with two sequences that start together, one for its length and sweep, the other
 * for its fan. Init first resets the pooled object, since the tweens start from the pose they
 * find. The first sequence also ends the beam's life: it moves the beam off the eye, then recycles
 * it.
 */
#include "game/skills/weapons/drone/evo_drone_laser_projectile.h"

#include "engine/assets/fields.h"
#include "engine/effects/ribbons/beam.h"
#include "engine/physics/physics.h"
#include "engine/tweens/tween.h"
#include "game/enemies/enemy_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/weapon_controller.h"

REGISTER_COMPONENT(EvoDroneLaserProjectile);

namespace {

// The beam's length before and after its sweep.
constexpr float START_SIZE = 6;
constexpr float END_SIZE = 30;
constexpr Vec3 SWEEP_ANGLES{-55, 0, 0};
constexpr float ANGLE_OFFSET = 20; // degrees of the first swing to the side
constexpr float SECOND_SWING_SHARE = 0.35f;

} // namespace

void EvoDroneLaserProjectile::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields.Bind("laserParent", laserParent);
    fields.Bind("laser", laser);
    fields.Bind("laserImpact", laserImpact);
}

void EvoDroneLaserProjectile::Init(WeaponController& firedBy, float sign) {
    weaponController = firedBy;
    laserImpact->SetActive(false);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalRotation(Math::NO_ROTATION);
    LaserProjectile();
    Fan(sign);
}

void EvoDroneLaserProjectile::LaserProjectile() {
    SceneObject& ray = laser->Object();
    ray.SetLocalScale({1, 1, 0});
    ray.SetLocalPosition(Vec3(0));

    const Tween laserSequence = Tween::Sequence(*this);
    // The ray grows about its centre, so the centre moves by half the length to keep the near end
    // at the eye: length 6 needs 3, length 30 needs 15.
    const auto stretch = [&](float middle, float length, float seconds) {
        return laserSequence.Then(Tween::MoveLocal(ray, Axis::Z, middle, seconds).Linear())
            .With(Tween::Scale(ray, Axis::Z, length, seconds).Linear());
    };
    stretch(START_SIZE / 2, START_SIZE, APPEAR_INTERVAL).Call([this] { laserImpact->SetActive(true); });
    stretch(END_SIZE / 2, END_SIZE, MOVEMENT_DURATION)
        .With(Tween::RotateLocal(Object(), SWEEP_ANGLES, MOVEMENT_DURATION).Ease(Ease::OUT_SINE))
        .Call([this] { Object().SetParent(&ProjectileGenerator::Instance().Object()); });
    // The centre goes from 15 to 30 while the length falls from 30 to 0, so the far end stays at
    // 30 and the near end runs out to meet it.
    stretch(END_SIZE, 0, DISAPPEAR_INTERVAL).OnComplete([this] { LevelPool::Instance().Recycle(Object()); });
}

void EvoDroneLaserProjectile::Fan(float sign) {
    laserParent->SetLocalRotation(Math::NO_ROTATION);
    const auto swing = [this](float yaw) {
        // Each swing goes out and back in two quarters of MOVEMENT_DURATION. With sign 1 the yaw
        // reaches 20 degrees, then 7.
        return Tween::RotateLocal(*laserParent, Math::UP * yaw, MOVEMENT_DURATION / 4).Linear().Loops(2).Yoyo();
    };
    Tween::Sequence(*this).Then(swing(sign * ANGLE_OFFSET)).Then(swing(sign * ANGLE_OFFSET * SECOND_SWING_SHARE));
}

void EvoDroneLaserProjectile::OnRecycle() {
    // Both sequences belong to this component, so one call stops them before they can move or
    // recycle a beam that is already in the pool.
    Tween::KillAll(*this);
}

void EvoDroneLaserProjectile::SetLaserImpactPosition() {
    const SceneObject& ray = laser->Object();
    const auto ground = Physics::RayPlane(Object().Position(), ray.Forward(), Vec3(0), Math::UP);
    if (!ground) return;
    laserImpact->SetPosition(*ground);
    const float middle = ray.LocalPosition().z;
    const float half = ray.LocalScale().z / 2;
    // The end is a share of the ray's length: centre 15, half 15 and ground at 12 give 0.4.
    laser->end = Math::InverseLerp(middle - half, middle + half, glm::distance(Object().Position(), *ground));
}

void EvoDroneLaserProjectile::OnTriggerEnter(Collider& other) {
    if (EnemyController* enemy = ProjectileController::EnemyOf(other))
        weaponController->Strike(*enemy, LASER_DAMAGE_FACTOR, Object().Position());
}
