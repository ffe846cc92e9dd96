/*
 * Moves a ball that finds its obstacles by casting a sphere along its path instead of by contacts.
 * Each physics step turns the ball along its velocity, sweeps ahead and passes a hit to BounceOff.
 * Update spins the core and handles the edges of the screen and the arena, which no cast can find.
 * `savedPosition` carries the last position from one step to the next and sets the length of the
 * sweep.
 */
#include "game/skills/weapons/quantum_ball/quantum_ball_projectile.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/skills/weapon.h"

REGISTER_COMPONENT(QuantumBallProjectile);

namespace {

constexpr float CAST_RADIUS = 0.6f;  // of a ball of size 1
constexpr float CAST_BEHIND = 0.25f; // steps
constexpr float CAST_LENGTH = 1.5f;  // steps
constexpr Vec3 SPIN{260, 420, 0};    // degrees a second

// The screen moves with the hero, so its edge may also overtake a ball that flies inward. That is no bounce.
bool IsLeavingBy(OutSide side, Vec3 velocity) {
    // A ball beyond the right edge with x velocity 3 is leaving, while one with -3 is already
    // coming back. A side of NOT_OUT falls to the default and gives false.
    switch (side) {
    case OutSide::UP: return velocity.z > 0;
    case OutSide::RIGHT: return velocity.x > 0;
    case OutSide::DOWN: return velocity.z < 0;
    case OutSide::LEFT: return velocity.x < 0;
    default: return false;
    }
}

} // namespace

void QuantumBallProjectile::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields.Bind("rotary", rotary);
    fields.Action("OnDeath", this, &QuantumBallProjectile::OnDeath);
    fields.Action("Reflect", this, &QuantumBallProjectile::Reflect);
}

void QuantumBallProjectile::OnCreate() {
    ProjectileController::OnCreate();
    obstacleLayers = LayerMask::Of({"Enemy", "Wall"});
}

void QuantumBallProjectile::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    ProjectileController::SetValues(firedBy, std::move(group), startPosition);
    rotary->SetActive(true);
}

void QuantumBallProjectile::OnDeath() {
    currentSpeed = 0;
    rigidbody->velocity = Vec3(0);
    rotary->SetActive(false);
}

void QuantumBallProjectile::Reflect(Vec3 collisionPoint, Vec3 objPos) {
    const float yaw = Math::Angle({1, 0, 0}, Math::Flat(collisionPoint - objPos));
    // Only the yaw is set, so the ball stays level; InitVelocity has to follow, because turning
    // the object does not change the body's velocity.
    Object().SetEulerAngles({0, yaw, 0});
    InitVelocity();
}

void QuantumBallProjectile::PhysicsStep() {
    // The turn comes first, because Raycasting takes its heading from the object's forward axis.
    Object().SetForward(rigidbody->velocity);
    Raycasting(false, false);
}

void QuantumBallProjectile::Raycasting(bool recycleByHit, bool) {
    const Vec3 position = Object().Position();
    // The distance covered since the last step stands in for the next one, so a faster ball looks
    // further ahead.
    const float step = glm::distance(savedPosition, Math::Flat(position));
    const Vec3 heading = Object().Forward();
    // The cast starts a little behind the ball, so that something it already touches is not
    // missed. With a step of 0.4 it starts 0.1 behind, runs 0.6 and ends 0.5 ahead.
    const Vec3 origin = Math::Flat(position) - heading * step * CAST_BEHIND;
    const float radius = CAST_RADIUS * weapon->Size();
    if (const auto hit = Physics::SphereCast(origin, radius, heading, step * CAST_LENGTH, obstacleLayers))
        BounceOff(*hit->collider, recycleByHit);
    // Saved last, since the step above is measured from the old value.
    savedPosition = position;
}

void QuantumBallProjectile::BounceOff(const Collider& obstacle, bool recycleByHit) {
    SceneObject& struck = obstacle.Object();
    // An enemy turns the ball and is hurt. A box only breaks and the ball flies straight on, a
    // wall only turns it, and anything else is ignored.
    if (EnemyController* enemy = EnemyOf(obstacle)) {
        ChangeMovementDirection(struck);
        HitEnemy(*enemy, recycleByHit);
    } else if (struck.HasTag("PowerUp")) {
        BreakBox(struck);
    } else if (struck.HasTag("Wall")) {
        ChangeMovementDirection(struck);
    }
}

void QuantumBallProjectile::Update() {
    rotary->Rotate(SPIN * Time::Delta());

    const Vec3 position = Object().Position();
    OutSide side = CameraManager::Instance().GetOutSideState(ScreenSizeType::REFLECTOR_WALL, position);
    // The arena's edge is asked only when the ball is within the screen's, so at most one side is
    // handled in a frame.
    if (side == OutSide::NOT_OUT) side = EnvironmentManager::Instance().GetOutSideState(position);
    if (IsLeavingBy(side, rigidbody->velocity))
        RandomReflect(int(side));
    else
        isInReflectState = false;
}
