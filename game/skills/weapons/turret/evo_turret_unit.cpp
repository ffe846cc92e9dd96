/*
 * Walks a turret to the places it is sent to while it fires on a timer of its own, counted in
 * Update, in place of the routine that TurretUnit starts. Legs and head turn through separate
 * tweens, so a walk does not disturb the aim.
 */
#include "game/skills/weapons/turret/evo_turret_unit.h"

#include "engine/animation/animator.h"
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "game/data/utils/v_game.h"
#include "game/skills/weapon.h"

REGISTER_COMPONENT(EvoTurretUnit);

namespace {

constexpr const char* MOVE = "Move";    // the animator's switch for walking
constexpr float LEGS_TURN_TIME = 0.15f; // seconds

} // namespace

void EvoTurretUnit::Describe(Fields& fields) {
    TurretUnit::Describe(fields);
    fields.Bind("legs", legs);
}

void EvoTurretUnit::WeaponFiring() {
    firingTime = 0;
    // A restart of the firing leaves a walk under way, so the legs must go on moving until its
    // tween is done.
    legs->SetBool(MOVE, movementTween.IsActive());
}

void EvoTurretUnit::MoveTowardsTarget(Vec3 place) {
    // Without this the old walk and the new one would both move the unit.
    movementTween.Kill();
    legs->SetBool(MOVE, true);
    VGame::LookAtYAxis(bodyRotationSequence, legs->Object(), place, LEGS_TURN_TIME);
    // The speed is the same for every distance: 11 units take 11 / 22 = 0.5 seconds.
    const float duration = glm::distance(Object().Position(), place) / SPEED;
    movementTween = Tween::Move(Object(), place, duration).Linear().OnComplete([this] { legs->SetBool(MOVE, false); });
}

// At most one shot a frame, however short the interval.
void EvoTurretUnit::Update() {
    firingTime += Time::Delta();
    if (Time::Delta() == 0 || firingTime < weapon->Interval()) return;
    // Carries the remainder over: at an interval of 0.5 a timer of 0.52 goes on from 0.02.
    firingTime -= weapon->Interval();
    target = GetTarget();
    SetProjectiles();
}

void EvoTurretUnit::OnRecycle() {
    TurretUnit::OnRecycle();
    movementTween.Kill();
    bodyRotationSequence.Kill();
}
