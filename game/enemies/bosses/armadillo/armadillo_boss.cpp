/*
 * Drives the armadillo's attacks from one routine, Fight, which sets the state, fires the
 * animation triggers and waits out each phase. Update and PhysicsStep read that state: they turn
 * the model while it aims or walks, and move the body while it walks or charges. The second
 * armadillo replaces Spin, so the same cycle runs with another attack. Death and recycling both
 * clear what the eyes still hold.
 */
#include "game/enemies/bosses/armadillo/armadillo_boss.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/enemies/bosses/armadillo/armadillo_projectile.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(ArmadilloBoss);
REGISTER_COMPONENT(ArmadilloBoss2);

namespace {

// Seconds
constexpr float IDLE_INTERVAL = 0.5f;
constexpr float AIMING_INTERVAL = 1;
constexpr float WALK_INTERVAL = 2.5f;
constexpr float FAST_MOVE_INTERVAL = 0.75f;
constexpr float BEAM_APPEAR_INTERVAL = 0.2f;

constexpr float SPIN_ANGLE = 120;

} // namespace

void ArmadilloBoss::Describe(Fields& fields) {
    BossController::Describe(fields);
    fields.Bind("rightEye", rightEye);
    fields.Bind("leftEye", leftEye);
    fields.Required("rotationEase", rotationEase);
    fields("spinDuration", spinDuration);
    fields("spinNumber", spinNumber);
    fields("fastMoveSpeedFactor", fastMoveSpeedFactor);
    fields.Action("OnDie", this, &ArmadilloBoss::OnDie);
}

void ArmadilloBoss::Init() {
    BossController::Init();
    // Walk and OnFastMoveStart find this modifier by its id, so it is added before the fight
    // begins.
    speedStat->AddModifier(SPEED_MODIFIER_ID, false);
    // A reused boss may still hold DIE, at which the loop in Fight would end before its first
    // attack.
    state = State::IDLE;
    TurnModelToViewer();
}

void ArmadilloBoss::ActiveBoss() {
    BossController::ActiveBoss();
    StartRoutine(Fight());
}

// The base version is not called, so the animator is not frozen here as it is for a boss that
// keeps the default.
void ArmadilloBoss::OnDeathStarted() {
    OnDie();
    EndLasers();
}

// A boss can be recycled without having died, so the lasers are ended here too. After a death this
// finds the eyes already emptied.
void ArmadilloBoss::OnRecycle() {
    BossController::OnRecycle();
    EndLasers();
}

// What hangs in its eyes is out of reach of the level's clean-up.
void ArmadilloBoss::EndLasers() {
    spin.Kill();
    LevelController::RecycleAllChildren(*rightEye);
    LevelController::RecycleAllChildren(*leftEye);
}

void ArmadilloBoss::Update() {
    // The charge is left out: the model then keeps the heading it had at the end of the aim.
    if (state == State::AIM || state == State::WALK) TurnModelToward(GetDirectionTowardPlayer());
}

void ArmadilloBoss::PhysicsStep() {
    if (state == State::WALK) Chase();
    // Chase takes a new direction at each step, while Charge keeps the one stored by
    // OnFastMoveStart, so the player can step out of its way.
    if (state == State::FAST_MOVE) Charge();
}

// With the default spinDuration of 4, a round of the first armadillo takes 13.75 seconds: rage
// 0.8, spin 4.2, rest 0.5, walk 3, aim 1, charge 0.75, rest 0.5 and walk 3. Each walk includes the
// rest that ends it.
Routine ArmadilloBoss::Fight() {
    co_await Seconds(IDLE_INTERVAL);
    while (state != State::DIE) {
        OnRageStart();
        co_await Seconds(RAGE_DURATION);
        Telegraph(false);
        co_await Spin();
        co_await Rest();
        co_await Walk();
        OnAimStart();
        co_await Seconds(AIMING_INTERVAL);
        OnFastMoveStart();
        co_await Seconds(FAST_MOVE_INTERVAL);
        co_await Rest();
        co_await Walk();
    }
}

Routine ArmadilloBoss::Rest() {
    state = State::IDLE;
    animator->SetTrigger("Idle");
    co_await Seconds(IDLE_INTERVAL);
}

Routine ArmadilloBoss::Walk() {
    // Takes back the factor that the last charge left on the speed.
    SetSpeedFactor(SPEED_MODIFIER_ID, 1);
    state = State::WALK;
    animator->SetTrigger("Walk");
    co_await Seconds(WALK_INTERVAL);
    co_await Rest();
}

// The beams first grow while the body stands still, and the turn starts once they are out, so the
// whole attack lasts spinDuration plus BEAM_APPEAR_INTERVAL.
Routine ArmadilloBoss::Spin() {
    for (EnemyProjectileController* shot : LoadEyes()) {
        shot->Object().Get<ArmadilloProjectile>().AppearLaser(ArmadilloProjectile::LaserType::FIXED, spinDuration,
                                                              BEAM_APPEAR_INTERVAL);
    }
    PlaySound("boss-beam");
    co_await Seconds(BEAM_APPEAR_INTERVAL);
    OnSpinStart();
    co_await Seconds(spinDuration);
}

// Each call takes two more shots from the pool and hangs them in the eyes, so call it once per
// volley.
std::array<EnemyProjectileController*, 2> ArmadilloBoss::LoadEyes() const {
    return {&ProjectileGenerator::GetArmadilloProjectile(type, *rightEye),
            &ProjectileGenerator::GetArmadilloProjectile(type, *leftEye)};
}

void ArmadilloBoss::OnRageStart() {
    state = State::RAGE;
    animator->SetTrigger("Rage");
    Telegraph(true);
    PlaySound("charge-up");
}

void ArmadilloBoss::OnSpinStart() {
    state = State::SPIN_ATTAK;
    animator->SetTrigger("Spin");
    spin.Kill();
    // With the default spinNumber of 1, the turn takes just the spinDuration that Spin waits for.
    spin = Tween::RotateLocal(GetModelTransform(), {0, -SPIN_ANGLE, 0}, spinDuration, Turn::RELATIVE)
               .Loops(spinNumber)
               .Ease(rotationEase);
}

void ArmadilloBoss::OnAimStart() {
    state = State::AIM;
    animator->SetTrigger("Aim");
    VfxManager::Instance().AddMovementLine(Object(), AIMING_INTERVAL, FAST_MOVE_INTERVAL);
    PlaySound("roar");
}

void ArmadilloBoss::OnFastMoveStart() {
    animator->SetTrigger("Walk");
    // Read once, at the start of the charge; PhysicsStep uses it unchanged until the state moves
    // on.
    movementDirection = GetDirectionTowardPlayer();
    state = State::FAST_MOVE;
    SetSpeedFactor(SPEED_MODIFIER_ID, fastMoveSpeedFactor);
    PlaySound("whoosh");
}

void ArmadilloBoss2::Describe(Fields& fields) {
    ArmadilloBoss::Describe(fields);
    fields("projectileCount", projectileCount);
}

// Turns at once, since there is no beam to wait for. With a projectileCount of 0 it fires nothing
// and returns without waiting, and Fight goes on to Rest.
Routine ArmadilloBoss2::Spin() {
    OnSpinStart();
    for (int pair = 0; pair < projectileCount; ++pair) {
        for (EnemyProjectileController* shot : LoadEyes())
            shot->Object().Get<ArmadilloProjectile2>().AppearProjectile();
        PlaySound("laser");
        // The pairs share out the turn: 4 seconds and 5 pairs make 0.8 seconds after each, so the
        // routine ends with the turn.
        co_await Seconds(spinDuration / float(projectileCount));
    }
}

// ProjectileGenerator hands out the armadillo's shots; their set-up lives here, with their owner.
EnemyProjectileController& ProjectileGenerator::GetArmadilloProjectile(EnemyType type, SceneObject& eye) {
    EnemyProjectileController& shot =
        SetUpEnemyShot(LevelPool::Instance().GetEnemyProjectile(type, &eye), eye.Position());
    // A pooled shot may still be turned from its last use. With no rotation of its own it points
    // where the eye points.
    shot.Object().SetLocalRotation(Math::NO_ROTATION);
    return shot;
}
