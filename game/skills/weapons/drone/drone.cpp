/*
 * Bombs along a moving aim: a spinning area carries the aiming point round, while the drone drifts
 * after its follow point and turns to face the aim. Init takes the model from the pool, which the
 * bob, the spawn points and the firing all need, and Destroy gives it back. FireCycle spaces the
 * bombs, and each reads the aiming point at its own moment, so a volley is strewn along the arc.
 */
#include "game/skills/weapons/drone/drone.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "game/data/utils/game_utils.h"
#include "game/data/utils/v_game.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Drone);

namespace {

constexpr float APPROACH_SHARE = 0.1f; // of the way to the hero
constexpr float BOB_HEIGHT = 1;
constexpr float BOB_TIME = 2;     // seconds each way
constexpr float TURN_TIME = 0.5f; // seconds
constexpr float MARKER_HEIGHT = 0.02f;

} // namespace

void Drone::Describe(Fields& fields) {
    WeaponController::Describe(fields);
    fields("aimingAreaRotationDuration", aimingAreaRotationDuration);
    fields("droneMovementSmoothTime", droneMovementSmoothTime);
    fields.Bind("aimingPoint", aimingPoint);
    fields.Bind("movementPosition", movementPosition);
}

void Drone::Init(std::shared_ptr<Weapon> served) {
    WeaponController::Init(std::move(served));
    SetDroneModel();
    SetYAnimation();
}

void Drone::SetYAnimation() const {
    // A pooled model can come back at the height where its last bob was killed. Starting from 0
    // gives the bob its full span.
    model->SetLocalPosition(Vec3(0));
    Tween::MoveLocal(*model, Axis::Y, BOB_HEIGHT, BOB_TIME).Linear().Forever().Yoyo();
}

void Drone::SetWeaponParent(SceneObject& hero) {
    // Each call closes a tenth of the gap that is left: 10 units become 9, then 8.1.
    Object().SetPosition(Math::Lerp(Object().Position(), hero.Position(), APPROACH_SHARE));
}

bool Drone::IsEvolved() const {
    return weapon->Type() == WeaponType::EVO_DRONE;
}

void Drone::SetDroneModel() {
    LevelPool& pool = LevelPool::Instance();
    SceneObject* parent = &ProjectileGenerator::Instance().Object();
    drone = IsEvolved() ? pool.GetEvoDroneModel(parent) : pool.GetDroneModel(parent);
    drone->SetPosition(movementPosition->Position());
    model = drone->Child("Model");
    // The body stays hidden until FireCycle shows it.
    model->SetActive(false);
    rightSpawnPos = model->Child("RightSpawnPosition");
    leftSpawnPos = model->Child("LeftSpawnPosition");
}

void Drone::ResetWeaponFiring() {
    SetAimingArea();
    // SmoothDamp carries this velocity from frame to frame, so a restart must not inherit the old
    // drift.
    velocity = Vec3(0);
    WeaponController::ResetWeaponFiring();
}

void Drone::SetAimingArea() {
    SceneObject& area = *aimingPoint->Parent();
    // The offset is in the area's own scale: range 6 and size 2 give 3, which is 6 units once the
    // area is scaled by 2.
    aimingPoint->SetLocalPosition(Math::RIGHT * (weapon->Range() / weapon->Size()));
    SetProjectileRange(area);
    // SetRotation takes the time of half a turn, so 6 seconds a turn go in as 3.
    ProjectileGenerator::SetRotation(area, aimingAreaRotationDuration / 2, Math::UP);
}

void Drone::Destroy() {
    // The tweens end before the model is recycled, or they would go on moving a model that this
    // drone no longer holds.
    rotationSequence.Kill();
    Tween::KillAll(*model);
    LevelPool::Instance().Recycle(*drone);
    WeaponController::Destroy();
}

void Drone::SetDroneRotation() {
    VGame::LookAtYAxis(rotationSequence, *drone, aimingPoint->Position(), TURN_TIME);
}

void Drone::DroneModelMovement() {
    if (Time::Delta() == 0) return;
    drone->SetPosition(Math::SmoothDamp(drone->Position(), movementPosition->DrawPosition(), velocity,
                                        droneMovementSmoothTime, Time::Delta()));
}

Routine Drone::FireCycle() {
    model->SetActive(true);
    for (index = 0; index < weapon->Number(); ++index) {
        Fire();
        GameUtils::PlaySoundWithRandomizedPitch("drone-fire", 0.3f);
        // The pauses add up to DURATION: 8 bombs over 4 seconds fall 0.5 seconds apart. The
        // cooldown starts after the last pause.
        co_await Seconds(weapon->Duration() / float(weapon->Number()));
    }
    co_await Seconds(weapon->Cooldown());
}

void Drone::InitProjectile() {
    ProjectileController& bomb = ProjectileGenerator::Instance().GetProjectile(weapon->Type());
    // The spot is random, so it is drawn once and shared by the marker and the bomb.
    const Vec3 spot = GetTargetPosition();
    Register(bomb, GetSpawnPos(), &GetAimingArea(spot));
    bomb.SetTarget(spot, 0, true);
}

SceneObject& Drone::GetAimingArea(Vec3 spot) const {
    ProjectileGenerator& generator = ProjectileGenerator::Instance();
    spot.y += MARKER_HEIGHT;
    return IsEvolved() ? generator.GetEvoDroneAimingArea(spot) : generator.GetDroneAimingArea(spot);
}

Vec3 Drone::GetTargetPosition() const {
    return aimingPoint->Position() + VGame::GetRandomPointInDisc(weapon->Size());
}

Vec3 Drone::GetSpawnPos() const {
    // Even bombs leave from the right and odd ones from the left. Each cycle starts on the right,
    // as FireCycle sets index back to 0.
    return (index % 2 == 0 ? rightSpawnPos : leftSpawnPos)->Position();
}

// ProjectileGenerator hands out the drones' aiming marks; their set-up lives here, with their owner.
SceneObject& ProjectileGenerator::GetDroneAimingArea(Vec3 startPosition) {
    return Placed(LevelPool::Instance().GetDroneAimingArea(&Object()), startPosition);
}

SceneObject& ProjectileGenerator::GetEvoDroneAimingArea(Vec3 startPosition) {
    return Placed(LevelPool::Instance().GetEvoDroneAimingArea(&Object()), startPosition);
}
