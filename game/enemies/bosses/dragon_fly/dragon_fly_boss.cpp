/*
 * Runs the dragonfly's fight as one routine that repeats darts, a walk and a cast until the state
 * is DIE. The routine sets the pace, while Transit fires an animator trigger and schedules the
 * handler that changes the state. Update and PhysicsStep read that state to turn or move the boss.
 * In the first form the clips' game events reach the same handlers, and in both forms the blast
 * waits for a clip to call OnWand.
 */
#include "game/enemies/bosses/dragon_fly/dragon_fly_boss.h"

#include "engine/assets/fields.h"
#include "engine/effects/particles/particle_system.h"
#include "game/data/events/boss_animation_events.h"
#include "game/enemies/bosses/aiming_area.h"
#include "game/enemies/bosses/animator_controller.h"
#include "game/enemies/bosses/clip_events.h"
#include "game/enemies/bosses/dragon_fly/dragon_fly_boss_projectile.h"
#include "game/run/effects/vfx_manager.h"
#include "game/skills/projectiles/projectile_generator.h"

#include <algorithm>

REGISTER_COMPONENT(DragonFlyBoss);
REGISTER_COMPONENT(DragonFlyBoss2);

using AnimatorController::AnimationTransition;

namespace {

// Seconds
constexpr float IDLE_INTERVAL = 0.5f;
constexpr float AIM_INTERVAL = 0.75f;
constexpr float WALK_INTERVAL = 2;
constexpr float WAND_INTERVAL = 0.8f;
constexpr float FAST_MOVE_INTERVAL = 1;
constexpr float BLAST_DURATION = 0.5f;

constexpr int FAST_MOVE_COUNT = 3;
constexpr float CLIP_SPEED = 2;
// At its full scale the blast reaches 50 * 0.24 = 12 units, the radius given to the mark. The
// lifespan is the fill time plus BLAST_DURATION, 1.35 + 0.5 = 1.85, so these change together.
constexpr AimingArea::Look BLAST_AREA{.scale = DragonFly::EXPLOSION_SIZE,
                                      .radius = DragonFly::EXPLOSION_SIZE * DragonFlyBossProjectile::RADIUS,
                                      .fillTime = 1.35f,
                                      .lifespan = 1.85f};

} // namespace

// At double speed the action follows after 0.5 * 0.931 / 2, about 0.23 s. A length of 0, as for
// the walk, leaves no delay.
const DragonFly::Transition DragonFly::idleToFastMove{"FastMove", 0.5f, 0.9310345f, &DragonFly::OnFastMoveStart};
const DragonFly::Transition DragonFly::fastMoveToIdle{"Idle", 1, 0.23333333f, &DragonFly::OnIdleStart};
const DragonFly::Transition DragonFly::idleToWalk{"Walk", 0, 1, &DragonFly::OnWalkStart};
const DragonFly::Transition DragonFly::walkToIdle{"Idle", 0, 1, &DragonFly::OnIdleStart};
const DragonFly::Transition DragonFly::idleToWand{"Wand", 1.1f, 1, &DragonFly::OnWandStart};
const DragonFly::Transition DragonFly::wandToIdle{"Idle", 1.6f, 1, &DragonFly::OnWandEnd};

void DragonFly::Describe(Fields& fields) {
    BossController::Describe(fields);
    fields.Bind("projectileSpawnPos", projectileSpawnPos);
    fields.Bind("powerEffect", powerEffect);
    fields("canes", canes);
    fields("fastMoveSpeedFactor", fastMoveSpeedFactor);
    fields.Check(canes.size() == 2, "expected a plain and a powered cane");
}

void DragonFly::Init() {
    BossController::Init();
    speedStat->AddModifier(SPEED_MODIFIER_ID, false);
    // Back to IDLE with the plain cane: a pooled boss could still be in DIE, where Fight's loop
    // would not run, and PhysicsStep does not itself check for the sign-in.
    OnWandEnd();
    TurnModelToViewer();
}

void DragonFly::ActiveBoss() {
    BossController::ActiveBoss();
    StartRoutine(Fight());
}

void DragonFly::OnDeathStarted() {
    // The base version is not called, since it would freeze the pose that the Die clip has to
    // animate.
    const AnimationTransition anyToDie(*animator, "Die", 0, 1, 1, [this] { state = State::DIE; });
    StartRoutine(anyToDie.Init());
}

void DragonFly::Update() {
    if (state == State::AIM) TurnModelToward(GetDirectionTowardPlayer());
}

void DragonFly::PhysicsStep() {
    if (state == State::FAST_MOVE) Charge();
    if (state == State::WALK) Move(Speed());
}

Routine DragonFly::Fight() {
    co_await Seconds(IDLE_INTERVAL);
    while (state != State::DIE) {
        for (int dart = 0; dart < FAST_MOVE_COUNT; ++dart) co_await Dart();
        co_await Walk();
        co_await Cast();
    }
}

Routine DragonFly::Dart() {
    state = State::AIM;
    VfxManager::Instance().AddMovementLine(Object(), AIM_INTERVAL, FAST_MOVE_INTERVAL);
    co_await Seconds(AIM_INTERVAL);
    // The state stays AIM until the transition's action runs, so the model goes on turning to the
    // hero for that moment.
    Transit(idleToFastMove);
    co_await Seconds(FAST_MOVE_INTERVAL);
    const float braking = Transit(fastMoveToIdle);
    co_await Seconds(std::max(braking, IDLE_INTERVAL));
}

Routine DragonFly::Walk() {
    Transit(idleToWalk);
    co_await Seconds(WALK_INTERVAL);
    Transit(walkToIdle);
    co_await Seconds(IDLE_INTERVAL);
}

Routine DragonFly::Cast() {
    const float raising = Transit(idleToWand);
    // The mark and the charge-up come 0.8 s before the strike is triggered: the 1.1 s clip takes
    // 0.55 s at double speed, so WAND_INTERVAL is the longer wait.
    SetPoweredCanesActivation(true);
    co_await Seconds(std::max(raising, WAND_INTERVAL));
    const float striking = Transit(wandToIdle);
    co_await Seconds(WAND_INTERVAL);
    co_await Seconds(std::max(striking, IDLE_INTERVAL));
}

float DragonFly::Transit(const Transition& row) {
    const auto& [trigger, length, share, action] = row;
    const AnimationTransition transition(*animator, trigger, length, share, CLIP_SPEED, std::bind_front(action, this));
    StartRoutine(transition.Init());
    return transition.GetTransitionInterval();
}

void DragonFly::OnIdleStart() {
    state = State::IDLE;
    Halt();
}

void DragonFly::OnFastMoveStart() {
    state = State::FAST_MOVE;
    SetSpeedFactor(SPEED_MODIFIER_ID, fastMoveSpeedFactor);
    // Taken once at the start, so the dart runs straight even if the hero moves aside.
    movementDirection = GetDirectionTowardPlayer();
    PlaySound("whoosh");
}

void DragonFly::OnWalkStart() {
    state = State::WALK;
    // Takes back the dart's factor, which the idle state leaves in place.
    SetSpeedFactor(SPEED_MODIFIER_ID, 1);
}

void DragonFly::OnWand() {
    // The second form's relay calls this directly, without the check that HearWhileFighting makes
    // for the first.
    if (!IsFighting()) return;
    const Vec3 center = projectileSpawnPos->Position();
    SceneObject& blast = ProjectileGenerator::Instance().GetEnemyProjectile(type, center).Object();
    blast.Get<DragonFlyBossProjectile>().Expand(EXPLOSION_SIZE, BLAST_DURATION);
    VfxManager::Instance().AddPowerExplosionEffect(center, EXPLOSION_SIZE);
    PlaySound("big-explosion");
}

void DragonFly::OnWandEnd() {
    OnIdleStart();
    SetPoweredCanesActivation(false);
}

void DragonFly::SetPoweredCanesActivation(bool active) {
    canes[0]->SetActive(!active);
    canes[1]->SetActive(active);
    if (!active) return;
    powerEffect->Play();
    AimingArea::Show(projectileSpawnPos->Position(), BLAST_AREA);
    PlaySound("charge-up");
}

void DragonFlyBoss::Start() {
    using namespace Events::Game;
    // The handlers are protected, so C++ wants them named through DragonFlyBoss, not DragonFly.
    // Apart from OnWand they are also actions of the Transit rows, so one change of state may run
    // a handler twice.
    HearWhileFighting<DragonFlyBossWandStart>(this, &DragonFlyBoss::OnWandStart);
    HearWhileFighting<DragonFlyBossWand>(this, &DragonFlyBoss::OnWand);
    HearWhileFighting<DragonFlyBossWandEnd>(this, &DragonFlyBoss::OnWandEnd);
    HearWhileFighting<DragonFlyBossFastMoveStart>(this, &DragonFlyBoss::OnFastMoveStart);
    HearWhileFighting<DragonFlyBossIdleStart>(this, &DragonFlyBoss::OnIdleStart);
    HearWhileFighting<DragonFlyBossWalkStart>(this, &DragonFlyBoss::OnWalkStart);
}
