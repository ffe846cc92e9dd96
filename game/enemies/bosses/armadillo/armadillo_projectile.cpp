/*
 * Grows a laser out of a boss's eye by tweens on its child object, then ends it in one of two
 * ways: a beam shrinks back into the eye, a bolt is detached and flies off. Extend comes first, as
 * it resets the child and starts the sequence to which the bolt adds its flight.
 */
#include "game/enemies/bosses/armadillo/armadillo_projectile.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "game/run/level/level_controller.h"

#include <utility>

REGISTER_COMPONENT(ArmadilloProjectile);
REGISTER_COMPONENT(ArmadilloProjectile2);

void ArmadilloLaser::Describe(Fields& fields) {
    EnemyProjectileController::Describe(fields);
    fields.Bind("laser", laser);
    fields("laserSize", laserSize);
    fields("appearInterval", appearInterval);
}

void ArmadilloLaser::PhysicsStep() {
    CheckLifeTime(Time::FIXED_STEP);
}

void ArmadilloLaser::OnRecycle() {
    EnemyProjectileController::OnRecycle();
    // A sequence left running would go on moving the pooled laser, and its callbacks could still
    // detach or recycle the shot.
    sequence.Kill();
}

void ArmadilloLaser::Extend() {
    Object().SetLocalScale(1);
    laser->SetLocalScale({1, 1, 0});
    laser->SetLocalPosition(Vec3(0));
    Stretch(laserSize);
}

Tween ArmadilloLaser::Stretch(float length) {
    sequence.Kill();
    return sequence = Tween::Sequence(*this)
                          .Then(Tween::MoveLocal(*laser, Axis::Z, length / 2, appearInterval).Linear())
                          .With(Tween::Scale(*laser, Axis::Z, length, appearInterval).Linear());
}

void ArmadilloProjectile::AppearLaser(LaserType laserType, float seconds, float appearSeconds) {
    type = laserType;
    lifeTime = seconds;
    appearInterval = appearSeconds;
    Extend();
}

void ArmadilloProjectile::PhysicsStep() {
    if (type == LaserType::MOVABLE) OnMovement();
    ArmadilloLaser::PhysicsStep();
}

void ArmadilloProjectile::DisappearProjectile() {
    // Only the first call starts the shrinking; another Stretch would kill the sequence and begin
    // it anew.
    if (!std::exchange(disappearing, true)) Stretch(0).OnComplete([this] { Recycle(); });
}

void ArmadilloProjectile2::Describe(Fields& fields) {
    ArmadilloLaser::Describe(fields);
    // The difference is the flight time in AppearProjectile, which has to be above 0.
    fields.Check(lifeTime > appearInterval, "a bolt needs a \"lifeTime\" longer than its \"appearInterval\"");
}

void ArmadilloProjectile2::AppearProjectile() {
    Extend();
    const float flight = lifeTime - appearInterval;
    sequence.Call([this] { LeaveEye(); })
        .Then(Tween::MoveLocal(*laser, Axis::Z, laserSize + flight * speed, flight).Linear());
}

void ArmadilloProjectile2::LeaveEye() {
    // From here on the bolt no longer turns with the boss, and clearing the eyes does not reach
    // it.
    Object().SetParent(&LevelController::Instance().EnemyProjectilesParent());
    Object().SetLocalScale(1); // a hit may have been squashing the boss
}
